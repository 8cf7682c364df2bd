/*
 * Writes the generated lines that free a multiple option's value and raw-text arrays, with a
 * separate form for string values.
 */
#include "skels/source/free_multiple.h"

namespace {

// free_multiple_field leaves the value pointer to its caller.
const char *const free_multiple_text = R"(
$if(is_string)
free_multiple_string_field (${struct_var}->${var_name}_given, &(${struct_var}->${var_name}_arg), &(${struct_var}->${var_name}_orig));
$else
free_multiple_field (${struct_var}->${var_name}_given, (void *)(${struct_var}->${var_name}_arg), &(${struct_var}->${var_name}_orig));
${struct_var}->${var_name}_arg = 0;
$endif
)";

}  // namespace

// The string form passes the address of the value pointer, the other form the pointer itself,
// which the callee cannot reset. Its assignment of 0 must therefore follow the call: placed
// before, it would lose the array.
void free_multiple_gen_class::generate_free_multiple(std::ostream &stream,
                                                     unsigned indent) const {
  using T = free_multiple_gen_class;
  static const skel::layout<T> layout("free_multiple", free_multiple_text,
                                      {{"is_string", &T::is_string},
                                       {"var_name", &T::var_name},
                                       {"struct_var", &T::struct_var}});
  layout.write(*this, stream, indent);
}
