// The records of one option description: options, groups and modes.
#ifndef QUILLET_OPTION_H
#define QUILLET_OPTION_H

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/acceptedvalues.h"
#include "model/argtypes.h"

// A text that may be absent ("none"); an empty text is present.
using maybe_text = std::optional<std::string>;

// The text, or the empty text when it is absent.
inline const std::string &text_of(const maybe_text &text) {
  static const std::string none;
  return text ? *text : none;
}

// How often a multiple option may be given: each bound a count, absent when
// the description sets none (leaves it out or writes 0).  A bound written
// with more digits than a count holds is kept as the largest count.
struct occurrence_bounds {
  std::optional<unsigned long long> min;
  std::optional<unsigned long long> max;
};

struct quillet_option {
  char short_name = 0;  // 0: the option has no short name
  maybe_text long_name;
  maybe_text description;
  arg_type_code arg_type = ARG_NO;
  std::optional<bool> flag_default;  // a flag's state: on or off; none when not stated
  bool required = true;
  bool required_explicit = false;
  maybe_text var_name;
  maybe_text default_value;
  maybe_text group_name;
  maybe_text group_desc;
  maybe_text mode_name;
  maybe_text mode_desc;
  bool multiple = false;
  occurrence_bounds occurrences;  // of a multiple option
  bool arg_optional = false;
  bool hidden = false;
  maybe_text type_label;
  std::unique_ptr<AcceptedValues> accepted_values;
  maybe_text section;
  maybe_text section_desc;
  maybe_text depends_on;
  maybe_text text_before;
  maybe_text text_after;
  maybe_text details;
  // Name of the description file, shared with the description; null for
  // standard input and for the automatic options.
  std::shared_ptr<const std::string> def_file;
  int def_line = 0;
  // The range of a numeric option's values: each bound as its min="..." or
  // max="..." property writes it; none where the description sets none.
  // It bounds every value given, not the number of occurrences.
  maybe_text min_value;
  maybe_text max_value;
  // The environment variable whose value the command-line parses take for
  // the option when no parse has given it; none when it reads none.
  maybe_text env;
};

// The options of a description in list order; the list owns its records.
using option_list = std::vector<std::unique_ptr<quillet_option>>;

struct Group {
  std::string desc;
  bool required = false;
  int def_line = 0;  // line of the defgroup statement; 0 when not known
};

struct Mode {
  std::string desc;
  int def_line = 0;  // line of the defmode statement; 0 when not known
};

#endif
