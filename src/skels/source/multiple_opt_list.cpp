/*
 * Writes the C declaration of a null list head; the name, var_name with _list added, must match
 * the one multiple_fill_array.cpp passes to update_multiple_arg.
 */
#include "skels/source/multiple_opt_list.h"

namespace {

// One line without line feed: the filler ends it.
const char *const multiple_opt_list_text = R"(
struct generic_list * ${var_name}_list = NULL;)";

}  // namespace

void multiple_opt_list_gen_class::generate_multiple_opt_list(std::ostream &stream,
                                                             unsigned indent) const {
  using T = multiple_opt_list_gen_class;
  static const skel::layout<T> layout(
      "multiple_opt_list", multiple_opt_list_text,
      {{"var_name", &T::var_name}});
  layout.write(*this, stream, indent);
}
