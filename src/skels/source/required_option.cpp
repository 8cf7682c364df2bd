/*
 * Writes one if statement that sets error_occurred when an option breaks its rule. With
 * occurrence_check the count and its bounds go to check_multiple_option_occurrences; otherwise a
 * zero count prints the message directly.
 */
#include "skels/source/required_option.h"

namespace {

// In the message the descriptor is part of the format; in the occurrence
// check it is an argument.
const char *const required_option_text = R"(
$if(occurrence_check)
if (${mode_condition}check_multiple_option_occurrences(${prog_name_expr}, args_info->${var_name}_given, args_info->${var_name}_min, args_info->${var_name}_max, "${descriptor}"))
   error_occurred = 1;
$else
if (${mode_condition}! args_info->${var_name}_given)
  {
    fprintf (stderr, "%s: ${descriptor} option required%s\n", ${prog_name_expr}, (additional_error ? additional_error : ""));
    error_occurred = 1;
  }
$endif

)";

}  // namespace

// The mode condition is pasted in front of the test, so it must be empty or end with its own &&. A
// percent sign in the descriptor has to be doubled for the message but not for the occurrence
// check.
void required_option_gen_class::generate_required_option(std::ostream &stream,
                                                         unsigned indent) const {
  using T = required_option_gen_class;
  static const skel::layout<T> layout(
      "required_option", required_option_text,
      {{"occurrence_check", &T::occurrence_check},
       {"mode_condition", &T::mode_condition},
       {"descriptor", &T::descriptor},
       {"var_name", &T::var_name},
       {"prog_name_expr", &T::prog_name_expr}});
  layout.write(*this, stream, indent);
}
