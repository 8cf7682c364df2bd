#include "skels/header/header_fragments.h"

namespace {

// The definition's comment opens with a single star on purpose: it is no
// documentation comment.
const char *const accepted_values_text = R"(
$if(definition)
const char *${parser_name}_${var_name}_values[] = {${values}, 0}; /*< Possible values for ${long_name}. */
$else
extern const char *${parser_name}_${var_name}_values[];  /**< @brief Possible values for ${long_name}. */
$endif
)";

const char *const enum_decl_text = R"(
enum enum_${enum_name} { ${enum_name}__NULL = -1${enumerators} };
)";

// A tab separates the given counter from its comment.
const char *const given_field_text = R"(
unsigned int ${var_name}_given ;	/**< @brief Whether ${long_name} was given.  */
$if(in_group_multiple)
int ${var_name}_group ; /**< @brief Whether ${long_name}'s was updated.  */
$endif
)";

// One line without its line feed: the caller ends it.
const char *const group_counter_text = R"(
int ${name}_${kind}_counter; /**< @brief Counter for ${kind} ${name} */)";

// The comment of each value, flag and orig field is separated from its
// declaration by a tab.
const char *const option_arg_text = R"(
$if(is_longlong)
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
${c_type} ${var_name}_arg;	/**< @brief ${description}$if(has_default) (default=${default_value})$endif.  */
#else
${long_type} ${var_name}_arg;	/**< @brief ${description}$if(has_default) (default=${default_value})$endif.  */
#endif
${orig_type} ${var_name}_orig;	/**< @brief ${description} original value given at command line.  */
$else
$if(is_flag)
${c_type} ${var_name}_flag;	/**< @brief ${description} (default=$if(flag_on)on$endif$if(!flag_on)off$endif).  */
$else
$if(is_enum)
enum enum_${enum_name} $if(multiple)*$endif${var_name}_arg;	/**< @brief ${description}$if(has_default) (default='${default_value}')$endif.  */
${orig_type} ${var_name}_orig;	/**< @brief ${description} original value given at command line.  */
$else
$if(has_type)
${c_type} ${var_name}_arg;	/**< @brief ${description}$if(has_default) (default='${default_value}')$endif.  */
${orig_type} ${var_name}_orig;	/**< @brief ${description} original value given at command line.  */
$endif
$endif
$endif
$endif
$if(multiple)
unsigned int ${var_name}_min; /**< @brief ${description}'s minimum occurreces */
unsigned int ${var_name}_max; /**< @brief ${description}'s maximum occurreces */
$endif
const char *${var_name}_help; /**< @brief ${description} help description.  */
)";

// Starts with an empty line and ends without a line feed: the header
// template ends the last line itself.

}  // namespace

const skel::layout<accepted_values_gen_class> &accepted_values_gen_class::layout() {
  static const skel::layout<accepted_values_gen_class> compiled(
      "accepted_values", accepted_values_text,
      {{"definition", &accepted_values_gen_class::definition},
       {"parser_name", &accepted_values_gen_class::parser_name},
       {"var_name", &accepted_values_gen_class::var_name},
       {"values", &accepted_values_gen_class::values},
       {"long_name", &accepted_values_gen_class::long_name}});
  return compiled;
}

const skel::layout<enum_decl_gen_class> &enum_decl_gen_class::layout() {
  static const skel::layout<enum_decl_gen_class> compiled(
      "enum_decl", enum_decl_text,
      {{"enumerators", &enum_decl_gen_class::enumerators},
       {"enum_name", &enum_decl_gen_class::enum_name}});
  return compiled;
}

const skel::layout<given_field_gen_class> &given_field_gen_class::layout() {
  static const skel::layout<given_field_gen_class> compiled(
      "given_field", given_field_text,
      {{"var_name", &given_field_gen_class::var_name},
       {"in_group_multiple", &given_field_gen_class::in_group_multiple},
       {"long_name", &given_field_gen_class::long_name}});
  return compiled;
}

const skel::layout<group_counter_gen_class> &group_counter_gen_class::layout() {
  static const skel::layout<group_counter_gen_class> compiled(
      "group_counter", group_counter_text,
      {{"name", &group_counter_gen_class::name}, {"kind", &group_counter_gen_class::kind}});
  return compiled;
}

const skel::layout<option_arg_gen_class> &option_arg_gen_class::layout() {
  static const skel::layout<option_arg_gen_class> compiled(
      "option_arg", option_arg_text,
      {{"flag_on", &option_arg_gen_class::flag_on},
       {"default_value", &option_arg_gen_class::default_value},
       {"description", &option_arg_gen_class::description},
       {"is_flag", &option_arg_gen_class::is_flag},
       {"has_type", &option_arg_gen_class::has_type},
       {"has_default", &option_arg_gen_class::has_default},
       {"is_enum", &option_arg_gen_class::is_enum},
       {"is_longlong", &option_arg_gen_class::is_longlong},
       {"long_type", &option_arg_gen_class::long_type},
       {"multiple", &option_arg_gen_class::multiple},
       {"var_name", &option_arg_gen_class::var_name},
       {"enum_name", &option_arg_gen_class::enum_name},
       {"orig_type", &option_arg_gen_class::orig_type},
       {"c_type", &option_arg_gen_class::c_type}});
  return compiled;
}
