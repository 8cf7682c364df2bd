#include "skels/header/unamed_inputs.h"

namespace {

// Starts with an empty line and ends without a line feed: the header
// template ends the last line itself.
const char *const unamed_inputs_text = R"(

char **inputs ; /**< @brief unamed options (options without names) */
unsigned inputs_num ; /**< @brief unamed options number */)";

}  // namespace

void unamed_inputs_gen_class::generate_unamed_inputs(std::ostream &stream,
                                                     unsigned indent) {
  using T = unamed_inputs_gen_class;
  static const skel::layout<T> layout("unamed_inputs", unamed_inputs_text, {});
  layout.write(*this, stream, indent);
}
