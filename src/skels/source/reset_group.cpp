#include "skels/source/reset_group.h"

namespace {

// The members are freed before anything is cleared: freeing a multiple
// member walks as many values as its given count says.
const char *const reset_group_text = R"(
static void
reset_group_${group_var}(struct ${struct_name} *args_info)
{
  if (! args_info->${group_var}_group_counter)
    return;

  $[free_members]
  $[clear_members]
  args_info->${group_var}_group_counter = 0;
}

)";

}  // namespace

void reset_group_gen_class::generate_reset_group(std::ostream &stream, unsigned indent) const {
  using T = reset_group_gen_class;
  static const skel::layout<T> layout(
      "reset_group", reset_group_text,
      {{"struct_name", &T::struct_name},
       {"free_members", &T::free_members},
       {"clear_members", &T::clear_members},
       {"group_var", &T::group_var}});
  layout.write(*this, stream, indent);
}
