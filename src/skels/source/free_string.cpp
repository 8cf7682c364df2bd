/*
 * Writes the generated calls that free the strings belonging to one single-valued option.
 */
#include "skels/source/free_string.h"

namespace {

// Only a string option has an allocated _arg; for a number or enum that field is the value itself,
// so just _orig is freed. Both calls pass the field's address.
const char *const free_string_text = R"(
$if(is_string)
free_string_field (&(${struct_var}->${var_name}_arg));
$endif
free_string_field (&(${struct_var}->${var_name}_orig));
)";

}  // namespace

void free_string_gen_class::generate_free_string(std::ostream &stream, unsigned indent) const {
  using T = free_string_gen_class;
  static const skel::layout<T> layout("free_string", free_string_text,
                                      {{"is_string", &T::is_string},
                                       {"var_name", &T::var_name},
                                       {"struct_var", &T::struct_var}});
  layout.write(*this, stream, indent);
}
