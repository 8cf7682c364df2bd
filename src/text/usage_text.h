// The usage text of the generated program: the part of its usage message that
// follows "Usage: ", laid out for a C string as the help texts are.
#ifndef QUILLET_USAGE_TEXT_H
#define QUILLET_USAGE_TEXT_H

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "model/description.h"
#include "model/option.h"
#include "text/help_line.h"

// Mode name -> the options of that mode in option-list order; the map
// iterates in ascending byte order of the names.
using mode_option_map = std::map<std::string, std::vector<const quillet_option *>>;

mode_option_map build_mode_option_map(const option_list &options);

// The options one usage line lists, in the order it lists them: of
// `options` (records or pointers to them, in list order), those `keep`
// accepts, the required ones first, then the others; hidden options are
// never listed.
template <class Options, class Keep>
std::vector<const quillet_option *> usage_order(const Options &options, Keep keep) {
  std::vector<const quillet_option *> order;
  for (bool required_pass : {true, false})
    for (const auto &option : options)
      if (!option->hidden && keep(*option) && option->required == required_pass)
        order.push_back(&*option);
  return order;
}

// What the usage text is made of besides the options.
struct usage_settings {
  maybe_text package;      // shown first when set
  maybe_text usage;        // an explicit usage text replaces everything else
  maybe_text unamed_opts;  // the word for non-option arguments, when collected
  bool operands_required = false;  // at least one: the word is not bracketed
  bool single_operand = false;     // at most one: no "..." after the word
  bool long_help = false;  // list the options instead of " [OPTIONS]..."
  bool commands = false;   // " COMMAND [ARGS]..." after the options
};

// The whole usage text: the explicit usage wrapped from column 0, or the
// package, the option items (required first) or " [OPTIONS]...", the
// non-option word, wrapped from column 7; with long help one
// "\n  or : " line per mode of `modes`.
std::string generate_usage_string(const option_list &options,
                                  const mode_option_map &modes,
                                  const usage_settings &settings);

// The whole usage line in its parts: "Usage:" and a blank as its lead, the
// text of generate_usage_string as its body (with "[OPTIONS]..." and
// "COMMAND [ARGS]..." as words a translation may replace) and the modes'
// lines as its tail.
help_line usage_line(const option_list &options, const mode_option_map &modes,
                     const usage_settings &settings);

// Writes one option's item, such as " -iINT|--int-opt=INT" or
// " [-h|--help]".  Aborts on an argument-type code outside ARG_NO..ARG_ENUM.
void generate_option_usage_string(const quillet_option &option,
                                  std::ostream &stream);

// The word shown for an option's argument: its type label, else the
// upper-case type name.  Only meaningful for typed options; aborts on an
// argument-type code outside ARG_NO..ARG_ENUM.
std::string argument_word(const quillet_option &option);

#endif
