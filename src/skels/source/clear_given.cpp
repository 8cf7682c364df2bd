/*
 * Writes the C statement that zeroes an option's given count, followed on request by one that
 * zeroes its group field.
 */
#include "skels/source/clear_given.h"

namespace {

// The condition sits inside the line, so both assignments share one output line; for var_name
// "size" they set size_given and size_group.
const char *const clear_given_text = R"(
${struct_var}->${var_name}_given = 0 ;$if(in_group_multiple) ${struct_var}->${var_name}_group = 0 ;$endif
)";

}  // namespace

void clear_given_gen_class::generate_clear_given(std::ostream &stream, unsigned indent) const {
  using T = clear_given_gen_class;
  static const skel::layout<T> layout("clear_given", clear_given_text,
                                      {{"struct_var", &T::struct_var},
                                       {"in_group_multiple", &T::in_group_multiple},
                                       {"var_name", &T::var_name}});
  layout.write(*this, stream, indent);
}
