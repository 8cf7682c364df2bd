/*
 * Writes the generated code through which options take values from environment variables. The step
 * is built for one parser: each of its options that reads a variable becomes a fragment with its
 * names, type, default and range. The functions are written for the whole file, after a scan of
 * the program's description and each command's. Both sides choose options with reads_environment,
 * so a description that gets a step also makes the scan ask for the functions.
 */
#include "gen/environment.h"

#include "gen/handling.h"
#include "model/environment.h"
#include "model/option_facts.h"
#include "skels/source/environment.h"
#include "text/c_text.h"
#include "text/names.h"

namespace {

// What keeps the option from being taken: a member of its group given, or
// an option of another mode.
std::string others_given(const quillet_option &option, const description &desc) {
  // Each piece begins with " && ", so the text can only continue a condition begun before it. With
  // modes a and b, an option of mode a yields " && ! args_info->b_mode_counter"; its own mode is
  // left out because options of one mode may be given together. Without group and mode the text is
  // empty.
  std::string conditions;
  if (option.group_name)
    conditions += " && ! args_info->" + canonize_name(*option.group_name) + "_group_counter";
  if (option.mode_name)
    for (const auto &mode : desc.modes)
      if (mode.first != *option.mode_name)
        conditions += " && ! args_info->" + canonize_name(mode.first) + "_mode_counter";
  return conditions;
}

environment_option_gen_class option_fragment(const quillet_option &option,
                                             const gen_context &ctx) {
  const generic_option_gen_class branch = branch_fields(option, ctx);
  environment_option_gen_class fragment;
  // The variable is dereferenced without a test, so only options that passed reads_environment may
  // come here.
  fragment.variable = literal_text(*option.env);
  fragment.typed = is_typed(option);
  fragment.flag = option.arg_type == ARG_FLAG;
  fragment.multiple = option.multiple;
  fragment.var_name = branch.var_name;
  fragment.long_name = branch.long_name;
  fragment.short_opt = branch.short_opt;
  fragment.values_array = branch.values_array;
  fragment.default_value = branch.default_value;
  fragment.arg_type = branch.arg_type;
  fragment.range = branch.range;
  fragment.others_given = others_given(option, ctx.desc);
  // An option outside groups and modes leaves `counted` empty, as it has no counter to raise.
  if (option.group_name || option.mode_name) {
    environment_counted_gen_class counted;
    counted.in_group = option.group_name.has_value();
    counted.multiple = option.multiple;
    counted.var_name = branch.var_name;
    if (option.group_name) counted.group_name = canonize_name(*option.group_name);
    counted.in_mode = option.mode_name.has_value();
    if (option.mode_name) counted.mode_name = canonize_name(*option.mode_name);
    fragment.counted.add(counted);
  }
  return fragment;
}

bool is_switch(const quillet_option &option) {
  return option.arg_type == ARG_FLAG || option.arg_type == ARG_NO;
}

// Whether some option of the description reads a variable, and some
// switch does.
void scan(const description &desc, bool &any, bool &switches) {
  // The flags are only ever raised, so calls for several descriptions add up; the caller sets both
  // to false first.
  for (const auto &option : desc.options) {
    if (!reads_environment(*option)) continue;
    any = true;
    if (is_switch(*option)) switches = true;
  }
}

}  // namespace

void generate_environment_step(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  environment_step_gen_class step;
  for (const auto &option : ctx.desc.options)
    if (reads_environment(*option)) step.options.add(option_fragment(*option, ctx));
  if (step.options.empty()) return;
  skel::fragments lines;
  lines.add(step);
  lines.write_lines(stream, indent);
}

void generate_environment_functions(std::ostream &stream, unsigned indent,
                                    const gen_context &file_ctx) {
  bool any = false, switches = false;
  scan(file_ctx.desc, any, switches);
  for (const command_entry &command : file_ctx.desc.commands)
    scan(command.desc, any, switches);
  if (!any) return;
  environment_functions_gen_class functions;
  functions.feat = file_ctx.feat;
  functions.switch_state = switches;
  skel::fragments lines;
  lines.add(functions);
  lines.write_lines(stream, indent);
}
