#include "skels/source/handling.h"

namespace {

const char *const long_option_text = R"(
{ "${long_name}",	${has_arg}, NULL, $if(short_opt)'${short_opt}'$else${long_only_value}$endif },
)";

// Before the scan the parse function leaves optopt at 256, a value no error
// of getopt stores there: a '?' that comes with another optopt is getopt's
// report of an invalid option or argument, not the option '?'.
//
// A single group member resets its group (with override) only while no
// member was counted in this call, and is counted in its group only when
// update_arg counted the occurrence (an earlier call's value kept without
// override is not counted twice).  With check_ambiguity an option that is
// held already is left to update_arg, which rejects it.
//
// A single option's storing call follows an empty line of its own, after
// its group lines when it has any (so an option outside groups has two
// empty lines before it).
//
// A `case` ends with its "break;" and no newline; a long-only branch ends
// with its closing brace and a newline.
const char *const generic_option_text = R"(
$if(has_short)
case '${short_opt}':	/* ${description}.  */
$if(short_opt == "?")

  if (optopt != 256) /* '?' with optopt changed from 256 is an error reported by getopt */
    goto failure;
$endif
$else
/* ${description}.  */
${else_prefix}if (option_index == ${option_index})
{
$endif
$if(in_mode)
  args_info->${group_name}_mode_counter += 1;
$endif

$if(multiple)
$if(has_type)
  if (update_multiple_arg_temp(&${list_name}, 
      (void *)&(args_info->${var_name}_arg), &(args_info->${var_name}_orig), args_info->${var_name}_given,
      &(local_args_info.${var_name}_given), optarg, ${values_array}, ${default_value}, ${arg_type},
      "${long_name}", '${short_opt}',
      additional_error${range}))
    goto failure;
$else
  local_args_info.${var_name}_given++;
$endif
$if(in_group)
  if (!args_info->${var_name}_group)
    {
      args_info->${var_name}_group = 1;
      args_info->${group_name}_group_counter += 1;
    }
  local_args_info.${group_name}_group_counter += 1;
$endif
$else
$if(in_group)
  if (args_info->${group_name}_group_counter && override
      && ! local_args_info.${group_name}_group_counter
      && ! (check_ambiguity && args_info->${var_name}_given))
    ${group_reset} (args_info);
$endif

$if(arg_type == "ARG_FLAG")
  if (update_arg((void *)&(args_info->${var_name}_flag), 0, &(args_info->${var_name}_given),
      &(local_args_info.${var_name}_given), optarg, 0, 0, ${arg_type},
      check_ambiguity, override, 1, 0, "${long_name}", '${short_opt}',
      additional_error${range}))
    goto failure;
$else
  if (update_arg($if(has_type) (void *)&(args_info->${var_name}_arg)$else 0 $endif, 
      $if(has_type) &(args_info->${var_name}_orig)$else 0 $endif, &(args_info->${var_name}_given),
      &(local_args_info.${var_name}_given), optarg, ${values_array}, ${default_value}, ${arg_type},
      check_ambiguity, override, 0, 0,
      "${long_name}", '${short_opt}',
      additional_error${range}))
    goto failure;
$endif
$if(in_group)
  if (local_args_info.${var_name}_given)
    {
      args_info->${group_name}_group_counter += 1;
      local_args_info.${group_name}_group_counter += 1;
    }
$endif
$endif
$if(extra_code)
  ${extra_code}
$endif

$if(has_short)
  break;$else}
$endif)";

// The `case` form ends after the exit call; the `if` form with its closing
// brace.  Neither ends with a newline.
const char *const handle_help_text = R"(
$if(short_opt)
case '${short_opt}':	/* ${description}.  */
$else
if (option_index == ${option_index}) {
$endif
$if(detailed)
  ${parser_name}_print_detailed_help ();
$else
$if(full)
  ${parser_name}_print_full_help ();
$else
  ${parser_name}_print_help ();
$endif
$endif
  local_args_info = cleared_args_info;
  ${parser_name}_free (&local_args_info);
  exit (EXIT_SUCCESS);$if(!short_opt)
}$endif)";

// Ends without a newline, after the exit call or the `if`'s closing brace.
const char *const handle_version_text = R"(
$if(short_v)
case 'V':	/* Print version and exit.  */
$else
if (option_index == ${option_index}) {
$endif
  ${parser_name}_print_version ();
  local_args_info = cleared_args_info;
  ${parser_name}_free (&local_args_info);
  exit (EXIT_SUCCESS);$if(!short_v)
}$endif)";

// A freeing line ends with its newline; the return form ends without one.
const char *const early_return_text = R"(
$if(free_list)
free_list (&${list_name}, $if(string_list)1$else0$endif );
$else
local_args_info = cleared_args_info;
${parser_name}_free (&local_args_info);
return ${result};$endif)";

}  // namespace

const skel::layout<long_option_gen_class> &long_option_gen_class::layout() {
  static const skel::layout<long_option_gen_class> compiled(
      "long_option", long_option_text,
      {{"long_name", &long_option_gen_class::long_name},
       {"has_arg", &long_option_gen_class::has_arg},
       {"short_opt", &long_option_gen_class::short_opt},
       {"long_only_value", &long_option_gen_class::long_only_value}});
  return compiled;
}

const skel::layout<generic_option_gen_class> &generic_option_gen_class::layout() {
  static const skel::layout<generic_option_gen_class> compiled(
      "generic_option", generic_option_text,
      {{"arg_type", &generic_option_gen_class::arg_type},
       {"default_value", &generic_option_gen_class::default_value},
       {"extra_code", &generic_option_gen_class::extra_code},
       {"else_prefix", &generic_option_gen_class::else_prefix},
       {"group_name", &generic_option_gen_class::group_name},
       {"group_reset", &generic_option_gen_class::group_reset},
       {"has_short", &generic_option_gen_class::has_short},
       {"long_name", &generic_option_gen_class::long_name},
       {"multiple", &generic_option_gen_class::multiple},
       {"description", &generic_option_gen_class::description},
       {"in_group", &generic_option_gen_class::in_group},
       {"in_mode", &generic_option_gen_class::in_mode},
       {"has_type", &generic_option_gen_class::has_type},
       {"var_name", &generic_option_gen_class::var_name},
       {"values_array", &generic_option_gen_class::values_array},
       {"short_opt", &generic_option_gen_class::short_opt},
       {"list_name", &generic_option_gen_class::list_name},
       {"option_index", &generic_option_gen_class::option_index},
       {"range", &generic_option_gen_class::range}});
  return compiled;
}

const skel::layout<handle_help_gen_class> &handle_help_gen_class::layout() {
  static const skel::layout<handle_help_gen_class> compiled(
      "handle_help", handle_help_text,
      {{"detailed", &handle_help_gen_class::detailed},
       {"full", &handle_help_gen_class::full},
       {"parser_name", &handle_help_gen_class::parser_name},
       {"short_opt", &handle_help_gen_class::short_opt},
       {"description", &handle_help_gen_class::description},
       {"option_index", &handle_help_gen_class::option_index}});
  return compiled;
}

const skel::layout<handle_version_gen_class> &handle_version_gen_class::layout() {
  static const skel::layout<handle_version_gen_class> compiled(
      "handle_version", handle_version_text,
      {{"parser_name", &handle_version_gen_class::parser_name},
       {"short_v", &handle_version_gen_class::short_v},
       {"option_index", &handle_version_gen_class::option_index}});
  return compiled;
}

const skel::layout<early_return_gen_class> &early_return_gen_class::layout() {
  static const skel::layout<early_return_gen_class> compiled(
      "early_return", early_return_text,
      {{"free_list", &early_return_gen_class::free_list},
       {"list_name", &early_return_gen_class::list_name},
       {"string_list", &early_return_gen_class::string_list},
       {"parser_name", &early_return_gen_class::parser_name},
       {"result", &early_return_gen_class::result}});
  return compiled;
}
