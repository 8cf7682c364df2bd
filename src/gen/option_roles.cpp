/*
 * Sorts options by long name and tool switches into those the parser answers itself and the rest;
 * each test builds on the earlier ones, so changing what counts as help also shifts
 * uses_update_arg.
 */
#include "gen/option_roles.h"

bool is_help_option(const quillet_option &option, const gen_context &ctx) {
  if (ctx.options.no_help || !option.long_name) return false;
  const std::string &name = *option.long_name;
  if (name == "help") return true;
  // The program prints a help it handles itself: no print function needed.
  const bool printed_by_the_program = ctx.options.no_handle_help;
  return (name == "full-help" && (ctx.feat.has_hidden || printed_by_the_program)) ||
         (name == "detailed-help" && (ctx.feat.has_details || printed_by_the_program));
}

bool is_version_option(const quillet_option &option, const gen_context &ctx) {
  return !ctx.options.no_version && option.long_name && *option.long_name == "version";
}

bool printed_by_the_parser(const quillet_option &option, const gen_context &ctx) {
  // Each kind has its own switch: under --no-handle-version alone, --version drops out while help
  // options stay.
  return (is_help_option(option, ctx) && !ctx.options.no_handle_help) ||
         (is_version_option(option, ctx) && !ctx.options.no_handle_version);
}

bool uses_update_arg(const gen_context &ctx) {
  for (const auto &option : ctx.desc.options) {
    if (!option) break;
    if (printed_by_the_parser(*option, ctx)) continue;
    // One such option settles the answer; only multiple options without argument let the scan go
    // on.
    if (!option->multiple || option->arg_type != ARG_NO) return true;
  }
  return false;
}
