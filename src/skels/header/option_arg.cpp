/*
 * Writes the argument structure's fields for one option. Nested conditions pick the value fields
 * in a fixed order: is_longlong wins over is_flag, then is_enum, then has_type, and an option with
 * none of them gets no value field. The _min and _max fields follow when multiple is set, and the
 * _help pointer closes every option.
 */
#include "skels/header/option_arg.h"

namespace {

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
enum enum_${var_name} $if(multiple)*$endif${var_name}_arg;	/**< @brief ${description}$if(has_default) (default='${default_value}')$endif.  */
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

}  // namespace

// Only the enum branch adds a star for multiple; the others write c_type or long_type as given, so
// a pointer type must already be spelled out there. With has_type, c_type "int" and var_name
// "size", the fields are size_arg, size_orig and size_help.
void option_arg_gen_class::generate_option_arg(std::ostream &stream, unsigned indent) {
  using T = option_arg_gen_class;
  static const skel::layout<T> layout(
      "option_arg", option_arg_text,
      {{"flag_on", &T::flag_on},
       {"default_value", &T::default_value},
       {"description", &T::description},
       {"is_flag", &T::is_flag},
       {"has_type", &T::has_type},
       {"has_default", &T::has_default},
       {"is_enum", &T::is_enum},
       {"is_longlong", &T::is_longlong},
       {"long_type", &T::long_type},
       {"multiple", &T::multiple},
       {"var_name", &T::var_name},
       {"orig_type", &T::orig_type},
       {"c_type", &T::c_type}});
  layout.write(*this, stream, indent);
}
