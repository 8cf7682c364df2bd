/*
 * Writes the C assignments that put one option's value and, with write_orig, its raw text back to
 * their unset state.
 */
#include "skels/source/clear_arg.h"

namespace {

// Nothing is freed here, so memory held by these members must be released beforehand.
const char *const clear_arg_text = R"(
args_info->${var_name}_${value_suffix} = ${value};
$if(write_orig)
args_info->${var_name}_orig = NULL;
$endif
)";

}  // namespace

void clear_arg_gen_class::generate_clear_arg(std::ostream &stream, unsigned indent) const {
  using T = clear_arg_gen_class;
  static const skel::layout<T> layout("clear_arg", clear_arg_text,
                                      {{"write_orig", &T::write_orig},
                                       {"var_name", &T::var_name},
                                       {"value_suffix", &T::value_suffix},
                                       {"value", &T::value}});
  layout.write(*this, stream, indent);
}
