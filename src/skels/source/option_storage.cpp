/*
 * Provides the C statements that release one option's strings or arrays and those that put its
 * fields back to the not-given state. The freeing of a multiple option reads its given count, so
 * those lines have to run before the clear_given lines set that count to 0. Each layout() ties the
 * names used in a text to the members that supply them.
 */
#include "skels/source/option_storage.h"

namespace {

const char *const free_string_text = R"(
$if(is_string)
free_string_field (&(${struct_var}->${var_name}_arg));
$endif
free_string_field (&(${struct_var}->${var_name}_orig));
)";

// free_multiple_field leaves the value pointer to its caller.
const char *const free_multiple_text = R"(
$if(is_string)
free_multiple_string_field (${struct_var}->${var_name}_given, &(${struct_var}->${var_name}_arg), &(${struct_var}->${var_name}_orig));
$else
free_multiple_field (${struct_var}->${var_name}_given, (void *)(${struct_var}->${var_name}_arg), &(${struct_var}->${var_name}_orig));
${struct_var}->${var_name}_arg = 0;
$endif
)";

const char *const clear_given_text = R"(
${struct_var}->${var_name}_given = 0 ;$if(in_group_multiple) ${struct_var}->${var_name}_group = 0 ;$endif
)";

// The old pointers are overwritten, not freed, so whatever they own must be released first. With
// var_name "level", value_suffix "arg" and value 3 the first line becomes args_info->level_arg =
// 3;
const char *const clear_arg_text = R"(
args_info->${var_name}_${value_suffix} = ${value};
$if(write_orig)
args_info->${var_name}_orig = NULL;
$endif
)";

}  // namespace

const skel::layout<free_string_gen_class> &free_string_gen_class::layout() {
  static const skel::layout<free_string_gen_class> compiled(
      "free_string", free_string_text,
      {{"is_string", &free_string_gen_class::is_string},
       {"var_name", &free_string_gen_class::var_name},
       {"struct_var", &free_string_gen_class::struct_var}});
  return compiled;
}

// The null stored after a numeric array is freed matters later: add_value takes a non-null array
// with a given count of 0 for a stored default.
const skel::layout<free_multiple_gen_class> &free_multiple_gen_class::layout() {
  static const skel::layout<free_multiple_gen_class> compiled(
      "free_multiple", free_multiple_text,
      {{"is_string", &free_multiple_gen_class::is_string},
       {"var_name", &free_multiple_gen_class::var_name},
       {"struct_var", &free_multiple_gen_class::struct_var}});
  return compiled;
}

const skel::layout<clear_given_gen_class> &clear_given_gen_class::layout() {
  static const skel::layout<clear_given_gen_class> compiled(
      "clear_given", clear_given_text,
      {{"struct_var", &clear_given_gen_class::struct_var},
       {"in_group_multiple", &clear_given_gen_class::in_group_multiple},
       {"var_name", &clear_given_gen_class::var_name}});
  return compiled;
}

const skel::layout<clear_arg_gen_class> &clear_arg_gen_class::layout() {
  static const skel::layout<clear_arg_gen_class> compiled(
      "clear_arg", clear_arg_text,
      {{"write_orig", &clear_arg_gen_class::write_orig},
       {"var_name", &clear_arg_gen_class::var_name},
       {"value_suffix", &clear_arg_gen_class::value_suffix},
       {"value", &clear_arg_gen_class::value}});
  return compiled;
}
