/*
 * Reduces descriptions to the flags that decide which code is generated. add_features only raises
 * flags, so running it over the program and then its commands yields the union that the shared
 * functions need. finish must come after the last description, because it settles what a single
 * option cannot decide. Error detail and translation are taken from the program for every parser.
 */
#include "gen/features.h"

#include "model/internal_error.h"
#include "model/option_facts.h"
#include "model/value_range.h"

namespace {

// Adds what one description uses to `f`; `typed_multiple_not_string` is
// set when one of its multiple options takes an argument that is no string.
void add_features(features &f, bool &typed_multiple_not_string, const description &desc,
                  const generator_options &options) {
  for (const auto &entry : desc.options) {
    if (!entry) break;  // a list cut short by an empty entry ends there
    const quillet_option &o = *entry;
    // The type indexes has_arg_type and has_multiple_arg_type below, so a value out of range must
    // stop here before anything is written through it.
    if (!is_valid_arg_type(o.arg_type)) QUILLET_INTERNAL_ERROR();
    f.has_arg_type[o.arg_type] = true;
    if (has_accepted_values(o)) f.has_values = true;
    if (o.multiple) {
      f.has_multiple_options = true;
      f.has_multiple_arg_type[o.arg_type] = true;
      if (o.arg_type != ARG_NO) f.has_multiple_options_with_type = true;
      if (o.default_value) f.has_multiple_options_with_default = true;
      if (o.default_value && o.arg_type != ARG_NO) f.has_typed_multiple_with_default = true;
      if (o.arg_type == ARG_STRING) f.has_multiple_options_string = true;
      // Multiple options without an argument do not count against "all string": --name (string)
      // with a bare -v, both multiple, leaves this false, while a multiple int sets it.
      if (o.arg_type != ARG_STRING && o.arg_type != ARG_NO) typed_multiple_not_string = true;
    }
    if (is_typed(o)) f.has_options_with_type = true;
    if (o.mode_name) f.has_options_with_mode = true;
    if (o.required) f.has_required = true;
    if (o.depends_on) f.has_dependencies = true;
    if (o.hidden) f.has_hidden = true;
    // Details of a hidden option count unless strict hiding keeps them from ever being shown.
    if (o.details && (!o.hidden || !options.strict_hidden)) f.has_details = true;
    if (o.short_name == '?') f.has_question_mark = true;
    if (!o.short_name) f.has_long_only = true;
    if (range_needs_test(o)) f.has_ranges = true;
  }
  // The mode-conflict checks compare every pair of modes.
  if (desc.modes.size() >= 2) f.has_mode_checks = true;
  // A required group needs the required check even when none of its options is required by itself.
  for (const auto &group : desc.groups)
    if (group.second.required) f.has_required = true;
}

// Works on the collected flags: without multiple options "all string" is false, not vacuously
// true. Strict hiding clears has_hidden here, after every description has been added.
features finish(features f, bool typed_multiple_not_string, const generator_options &options) {
  f.has_multiple_options_all_string = f.has_multiple_options && !typed_multiple_not_string;
  if (options.strict_hidden) f.has_hidden = false;
  return f;
}

}  // namespace

features compute_features(const description &desc, const generator_options &options) {
  features f;
  bool typed_multiple_not_string = false;
  add_features(f, typed_multiple_not_string, desc, options);
  f.detailed_errors = desc.detailed_errors;
  f.translated = desc.gettext_domain.has_value();
  return finish(f, typed_multiple_not_string, options);
}

features compute_command_features(const description &program, const description &command,
                                  const generator_options &options) {
  features f = compute_features(command, options);
  // compute_features took these two from the command's own description; the program's values
  // replace them, so that all parsers of the file agree.
  f.detailed_errors = program.detailed_errors;
  f.translated = program.gettext_domain.has_value();
  return f;
}

features compute_file_features(const description &desc, const generator_options &options) {
  features f;
  // One flag serves all descriptions: a multiple string option in the program and a multiple int
  // in a command make "all string" false for the file.
  bool typed_multiple_not_string = false;
  add_features(f, typed_multiple_not_string, desc, options);
  for (const command_entry &command : desc.commands)
    add_features(f, typed_multiple_not_string, command.desc, options);
  f.detailed_errors = desc.detailed_errors;
  f.translated = desc.gettext_domain.has_value();
  return finish(f, typed_multiple_not_string, options);
}
