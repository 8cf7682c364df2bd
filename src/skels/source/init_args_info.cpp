/*
 * Writes the generated assignments that set up one option's help text pointer and, for a multiple
 * option, its minimum and maximum count.
 */
#include "skels/source/init_args_info.h"

namespace {

// An option without a line in the help array points at an empty text.
const char *const init_args_info_text = R"(
args_info->${var_name}_help = $if(help_array)${help_array}[${help_index}]$else""$endif ;
$if(multiple)
args_info->${var_name}_min = ${multiple_min};
args_info->${var_name}_max = ${multiple_max};
$endif
)";

}  // namespace

// The index and the bounds are pasted in as text, so they must be valid C expressions. Array "h"
// with index "3" gives h[3]; with an empty help_array the index is ignored and the pointer is
// still set, never left null.
void init_args_info_gen_class::generate_init_args_info(std::ostream &stream,
                                                       unsigned indent) const {
  using T = init_args_info_gen_class;
  static const skel::layout<T> layout(
      "init_args_info", init_args_info_text,
      {{"help_array", &T::help_array},
       {"multiple_max", &T::multiple_max},
       {"multiple_min", &T::multiple_min},
       {"multiple", &T::multiple},
       {"help_index", &T::help_index},
       {"var_name", &T::var_name}});
  layout.write(*this, stream, indent);
}
