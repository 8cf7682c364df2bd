#include "skels/header/group_counter.h"

namespace {

// One line without its line feed: the caller ends it.
const char *const group_counter_text = R"(
int ${name}_${kind}_counter; /**< @brief Counter for ${kind} ${name} */)";

}  // namespace

void group_counter_gen_class::generate_group_counter(std::ostream &stream,
                                                     unsigned indent) {
  using T = group_counter_gen_class;
  static const skel::layout<T> layout("group_counter", group_counter_text,
                                      {{"name", &T::name}, {"kind", &T::kind}});
  layout.write(*this, stream, indent);
}
