// The generator's help and usage texts and the help-array callbacks of the
// source template: thin bindings of the text builders to the model and the
// generator's settings.
#include "gen/generator.h"
#include "model/globals.h"
#include "text/help_text.h"
#include "text/usage_text.h"

std::string CmdlineParserCreator::generate_purpose() {
  return generate_wrapped_text(quillet_purpose);
}

std::string CmdlineParserCreator::generate_description() {
  return generate_wrapped_text(quillet_description);
}

std::string CmdlineParserCreator::generate_versiontext() {
  return generate_wrapped_text(quillet_versiontext);
}

std::vector<std::string> CmdlineParserCreator::generate_help_option_list(
    bool show_hidden, bool show_details) {
  return ::generate_help_option_list(quillet_options, quillet_groups,
                                     quillet_modes, strict_hidden,
                                     show_required, show_hidden, show_details);
}

const mode_option_map &CmdlineParserCreator::getModeOptMap() {
  if (!mode_options) mode_options = build_mode_option_map(quillet_options);
  return *mode_options;
}

std::string CmdlineParserCreator::generate_usage_string() {
  usage_settings settings;
  settings.package = quillet_package;
  settings.usage = quillet_usage;
  settings.unamed_opts = unamed_opts;
  settings.long_help = long_help;
  return ::generate_usage_string(quillet_options, getModeOptMap(), settings);
}

// The longest help array is written out line by line; a shorter one, when a
// longer exists, is filled by pointers into it (and its size recorded for
// the declaration that follows).
void CmdlineParserCreator::generate_detailed_help_option_print(
    std::ostream &stream, unsigned indent) {
  generate_help_literal_array(stream, indent, generate_help_option_list(true, true));
}

void CmdlineParserCreator::generate_full_help_option_print(std::ostream &stream,
                                                           unsigned indent) {
  if (c_source_gen_class::has_details) {
    help_array_size = generate_help_option_print_from_lists(
        stream, indent, generate_help_option_list(true, true),
        generate_help_option_list(true, false), struct_name + "_full_help",
        struct_name + "_detailed_help");
  } else {
    generate_help_literal_array(stream, indent, generate_help_option_list(true, false));
  }
}

void CmdlineParserCreator::generate_help_option_print(std::ostream &stream,
                                                      unsigned indent) {
  if (c_source_gen_class::has_details || c_source_gen_class::has_hidden) {
    const char *source = c_source_gen_class::has_details ? "_detailed_help" : "_full_help";
    help_array_size = generate_help_option_print_from_lists(
        stream, indent, generate_help_option_list(true, true),
        generate_help_option_list(false, false), struct_name + "_help",
        struct_name + source);
  } else {
    generate_help_literal_array(stream, indent, generate_help_option_list(false, false));
  }
}
