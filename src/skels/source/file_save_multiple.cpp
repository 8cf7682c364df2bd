/*
 * Writes the generated call that saves all occurrences of one multiple option, with its raw texts
 * when it takes an argument.
 */
#include "skels/source/file_save_multiple.h"

namespace {

// No test of the given count surrounds the call: the count is passed on as an argument, so
// write_multiple_into_file is also called with zero when the option was not given.
const char *const file_save_multiple_text = R"(
$if(has_arg)
write_multiple_into_file(outfile, args_info->${var_name}_given, "${long_name}", args_info->${var_name}_orig, ${values_array});
$else
write_multiple_into_file(outfile, args_info->${var_name}_given, "${long_name}", 0, 0);
$endif
)";

}  // namespace

void file_save_multiple_gen_class::generate_file_save_multiple(std::ostream &stream,
                                                               unsigned indent) const {
  using T = file_save_multiple_gen_class;
  static const skel::layout<T> layout(
      "file_save_multiple", file_save_multiple_text,
      {{"has_arg", &T::has_arg},
       {"long_name", &T::long_name},
       {"var_name", &T::var_name},
       {"values_array", &T::values_array}});
  layout.write(*this, stream, indent);
}
