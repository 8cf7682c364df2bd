#include "skels/source/generic_option.h"

namespace {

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
${else_prefix}if (strcmp (long_options[option_index].name, "${long_name}") == 0)
{
$endif
$if(in_mode)
  args_info->${group_name}_mode_counter += 1;
$endif

$if(multiple)
$if(has_type)
  if (update_multiple_arg_temp(&${list_name}, 
      &(local_args_info.${var_name}_given), optarg, ${values_array}, ${default_value}, ${arg_type},
      "${long_name}", '${short_opt}',
      additional_error))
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
    reset_group_${group_name} (args_info);
$endif

$if(arg_type == "ARG_FLAG")
  if (update_arg((void *)&(args_info->${var_name}_flag), 0, &(args_info->${var_name}_given),
      &(local_args_info.${var_name}_given), optarg, 0, 0, ${arg_type},
      check_ambiguity, override, 1, 0, "${long_name}", '${short_opt}',
      additional_error))
    goto failure;
$else
  if (update_arg($if(has_type) (void *)&(args_info->${var_name}_arg)$else 0 $endif, 
      $if(has_type) &(args_info->${var_name}_orig)$else 0 $endif, &(args_info->${var_name}_given),
      &(local_args_info.${var_name}_given), optarg, ${values_array}, ${default_value}, ${arg_type},
      check_ambiguity, override, 0, 0,
      "${long_name}", '${short_opt}',
      additional_error))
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

using self = generic_option_gen_class;

const skel::layout<self> &generic_option_layout() {
  static const skel::layout<self> layout(
      "generic_option", generic_option_text,
      {{"arg_type", &self::arg_type},
       {"default_value", &self::default_value},
       {"extra_code", &self::extra_code},
       {"else_prefix", &self::else_prefix},
       {"group_name", &self::group_name},
       {"has_short", &self::has_short},
       {"long_name", &self::long_name},
       {"multiple", &self::multiple},
       {"description", &self::description},
       {"in_group", &self::in_group},
       {"in_mode", &self::in_mode},
       {"has_type", &self::has_type},
       {"var_name", &self::var_name},
       {"values_array", &self::values_array},
       {"short_opt", &self::short_opt},
       {"list_name", &self::list_name}});
  return layout;
}

}  // namespace

void generic_option_gen_class::generate_generic_option(std::ostream &stream,
                                                       unsigned indent) const {
  generic_option_layout().write(*this, stream, indent);
}
