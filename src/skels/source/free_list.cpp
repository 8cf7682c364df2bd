/*
 * Writes the generated call that frees one option's temporary list; the second argument tells
 * free_list whether the values are strings.
 */
#include "skels/source/free_list.h"

namespace {

// The list variable is var_name with "_list" added, so its declaration must follow the same
// naming.
const char *const free_list_text = R"(
free_list (${var_name}_list, $if(is_string)1 $else0 $endif);
)";

}  // namespace

void free_list_gen_class::generate_free_list(std::ostream &stream, unsigned indent) const {
  using T = free_list_gen_class;
  static const skel::layout<T> layout(
      "free_list", free_list_text,
      {{"var_name", &T::var_name},
       {"is_string", &T::is_string}});
  layout.write(*this, stream, indent);
}
