// Option records and descriptions for tests, built directly rather than
// through the reader: the one way the tests make them.  A record is
// appended finished, as finalisation leaves it (variable name derived, the
// required state stated), and then changed by the functions below; each of
// them returns the record, so that they nest:
//
//   with_default(multiple(define(desc, "size", 's', 3, ARG_INT)), "1");
//
// Fields that no function below sets are assigned on the returned record.
#ifndef QUILLET_TESTS_OPTION_RECORDS_H
#define QUILLET_TESTS_OPTION_RECORDS_H

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/description.h"
#include "model/option.h"
#include "model/option_facts.h"

// A fresh record with its names and description, as the reader starts one.
inline std::unique_ptr<quillet_option> option_record(const std::string &long_name,
                                                     char short_name,
                                                     const std::string &description = "d") {
  auto option = std::make_unique<quillet_option>();
  option->long_name = long_name;
  option->short_name = short_name;
  option->description = description;
  return option;
}

// Appends a finished record to `list`: its type, a stated required state,
// and the variable name that finalisation derives from the long name.
inline quillet_option &append_finished_option(option_list &list, const std::string &long_name,
                                              char short_name, const std::string &description,
                                              arg_type_code type = ARG_NO, bool required = false) {
  auto option = option_record(long_name, short_name, description);
  option->arg_type = type;
  option->required = required;
  option->required_explicit = true;
  option->var_name = variable_name(long_name);
  list.push_back(std::move(option));
  return *list.back();
}

// An empty description read from `file` (reports name it).
inline description described_in(const std::string &file) {
  description desc;
  desc.input_name = std::make_shared<const std::string>(file);
  return desc;
}

// A finished option that the description defines on line `line` of its
// file, counted among the options it defines.
inline quillet_option &define(description &desc, const std::string &long_name, char short_name,
                              int line, arg_type_code type = ARG_NO, bool required = false,
                              const std::string &help = "d") {
  quillet_option &option =
      append_finished_option(desc.options, long_name, short_name, help, type, required);
  option.def_file = desc.input_name;
  option.def_line = line;
  ++desc.defined_options;
  return option;
}

inline quillet_option &with_default(quillet_option &option, const std::string &value) {
  option.default_value = value;
  return option;
}

inline quillet_option &with_values(quillet_option &option, const std::vector<std::string> &values) {
  option.accepted_values = std::make_unique<AcceptedValues>();
  for (const std::string &value : values) option.accepted_values->insert(value);
  return option;
}

// Occurrence bounds; none and none is any number of times.
inline quillet_option &multiple(quillet_option &option,
                                std::optional<unsigned long long> min = std::nullopt,
                                std::optional<unsigned long long> max = std::nullopt) {
  option.multiple = true;
  option.occurrences = {min, max};
  return option;
}

// The range of the values: min="..." and max="..." as written; none leaves
// that bound out.
inline quillet_option &with_range(quillet_option &option, const maybe_text &min,
                                  const maybe_text &max) {
  option.min_value = min;
  option.max_value = max;
  return option;
}

// A member of a group or mode; `text` is the group's or mode's description,
// which validation copies into the record.
inline quillet_option &in_group(quillet_option &option, const std::string &group,
                                const maybe_text &text = std::nullopt) {
  option.group_name = group;
  option.group_desc = text;
  return option;
}

inline quillet_option &in_mode(quillet_option &option, const std::string &mode,
                               const maybe_text &text = std::nullopt) {
  option.mode_name = mode;
  option.mode_desc = text;
  return option;
}

inline quillet_option &in_section(quillet_option &option, const std::string &name,
                                  const maybe_text &text = std::nullopt) {
  option.section = name;
  option.section_desc = text;
  return option;
}

// Which automatic options finalisation adds (positional: help, version,
// full-help, detailed-help).
struct automatic_options {
  bool help = true;
  bool version = true;
  bool full_help = false;
  bool detailed_help = false;
};

// Puts the automatic options in front, as finalisation does: help, then
// detailed-help and full-help, then version; help and version take their
// letters unless an option of the description has them.
inline description &finished(description &desc, automatic_options which = {}) {
  auto letter = [&desc](char wanted) {
    for (const auto &option : desc.options)
      if (option->short_name == wanted) return '\0';
    return wanted;
  };
  option_list automatic;
  if (which.help) append_finished_option(automatic, "help", letter('h'), "Print help and exit");
  if (which.help && which.detailed_help)
    append_finished_option(automatic, "detailed-help", 0,
                           "Print help, including all details and hidden options, and exit");
  if (which.help && which.full_help)
    append_finished_option(automatic, "full-help", 0,
                           "Print help, including hidden options, and exit");
  if (which.version)
    append_finished_option(automatic, "version", letter('V'), "Print version and exit");
  for (auto &option : desc.options) automatic.push_back(std::move(option));
  desc.options = std::move(automatic);
  return desc;
}

#endif
