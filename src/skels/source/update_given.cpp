#include "skels/source/update_given.h"

namespace {

// Ends without line feed: the filler ends the last line.
const char *const update_given_text = R"(
args_info->${var_name}_given += local_args_info.${var_name}_given;
local_args_info.${var_name}_given = 0;)";

}  // namespace

void update_given_gen_class::generate_update_given(std::ostream &stream, unsigned indent) const {
  using T = update_given_gen_class;
  static const skel::layout<T> layout(
      "update_given", update_given_text,
      {{"var_name", &T::var_name}});
  layout.write(*this, stream, indent);
}
