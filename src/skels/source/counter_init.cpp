#include "skels/source/counter_init.h"

namespace {

// One line without line feed: the filler ends it.
const char *const counter_init_text = R"(
${struct_var}->${name}_${kind}_counter = 0 ;)";

}  // namespace

void counter_init_gen_class::generate_counter_init(std::ostream &stream, unsigned indent) const {
  using T = counter_init_gen_class;
  static const skel::layout<T> layout(
      "counter_init", counter_init_text,
      {{"struct_var", &T::struct_var},
       {"name", &T::name},
       {"kind", &T::kind}});
  layout.write(*this, stream, indent);
}
