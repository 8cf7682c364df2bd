/*
 * Writes into the generated parser a C block that compares the given options of two modes and adds
 * what check_modes returns to error_occurred; the block is skipped unless the counters of both
 * modes are non-zero.
 */
#include "skels/source/check_modes.h"

namespace {

// The given arrays end with -1 and the name arrays with a null pointer.
const char *const check_modes_text = R"(
if (args_info->${mode1}_mode_counter && args_info->${mode2}_mode_counter) {
  int ${mode1}_given[] = {${given_list1} -1};
  const char *${mode1}_desc[] = {${desc_list1} 0};
  int ${mode2}_given[] = {${given_list2} -1};
  const char *${mode2}_desc[] = {${desc_list2} 0};
  error_occurred += check_modes(${mode1}_given, ${mode1}_desc, ${mode2}_given, ${mode2}_desc);
}
)";

}  // namespace

void check_modes_gen_class::generate_check_modes(std::ostream &stream, unsigned indent) const {
  using T = check_modes_gen_class;
  // The lists bring their own trailing comma: "x, y, " becomes {x, y, -1}, and an empty list still
  // yields {-1}. The arrays are named after the modes and share one block, so mode1 and mode2 must
  // differ.
  static const skel::layout<T> layout(
      "check_modes", check_modes_text,
      {{"given_list1", &T::given_list1},
       {"mode1", &T::mode1},
       {"desc_list1", &T::desc_list1},
       {"given_list2", &T::given_list2},
       {"mode2", &T::mode2},
       {"desc_list2", &T::desc_list2}});
  layout.write(*this, stream, indent);
}
