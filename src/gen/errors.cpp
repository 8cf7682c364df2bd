/*
 * Writes the generated code that compares a mistyped word with known names and, with detailed
 * errors, the code that explains errors. Both buffer sizes come from longest_compared_name, so
 * they grow together with the longest name of the file. edit_distance_of makes no test for
 * detailed errors, since the command-word search needs the function without them too.
 */
#include "gen/errors.h"

#include <algorithm>
#include <string>

#include "model/option_facts.h"

namespace {

// The longest long name and accepted value of one parser's options.
std::size_t longest_option_word(const description &desc) {
  std::size_t longest = 0;
  for (const auto &option : desc.options) {
    longest = std::max(longest, text_of(option->long_name).size());
    if (!has_accepted_values(*option)) continue;
    // A value as written is never shorter than the C string it makes.
    for (const std::string &value : option->accepted_values->values())
      longest = std::max(longest, value.size());
  }
  return longest;
}

}  // namespace

std::size_t longest_compared_name(const description &program) {
  std::size_t longest = 0;
  for (const command_entry &command : program.commands)
    longest = std::max(longest, command.name.size());
  // Without detailed errors only command names are compared, so option names must not enlarge the
  // buffers.
  if (!program.detailed_errors) return longest;
  longest = std::max(longest, longest_option_word(program));
  for (const command_entry &command : program.commands)
    longest = std::max(longest, longest_option_word(command.desc));
  return longest;
}

edit_distance_gen_class edit_distance_of(const description &program) {
  edit_distance_gen_class distance;
  // One entry more than the longest name has characters: a longest name of 7 gives 8.
  distance.row_entries = std::to_string(longest_compared_name(program) + 1);
  return distance;
}

void generate_error_helpers(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  if (!ctx.feat.detailed_errors) return;
  error_helpers_gen_class helpers;
  helpers.feat = ctx.feat;
  helpers.conf_parser = ctx.options.conf_parser;
  // A word within two edits of a 7-character name has at most 9 characters, and 10 bytes hold it
  // with its terminating null.
  helpers.name_size = std::to_string(longest_compared_name(ctx.desc) + 3);
  skel::fragments lines;
  lines.add(edit_distance_of(ctx.desc));
  lines.add(helpers);
  lines.write_lines(stream, indent);
}

void generate_config_words(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  if (!ctx.feat.detailed_errors) return;
  config_words_gen_class words;
  words.package_macro_name = ctx.names.package_macro_name;
  words.write(stream, indent);
}
