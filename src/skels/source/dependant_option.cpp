/*
 * Writes the C test that reports an option given without the option it depends on, by filling a
 * fixed text from the generator's string fields.
 */
#include "skels/source/dependant_option.h"

namespace {

// The label and name land inside the fprintf format itself, so a percent sign in them must arrive
// doubled. The check sets error_occurred and goes on, so later checks can still report.
const char *const dependant_option_text = R"(
if (args_info->${var_name}_given && ! args_info->${dep_var}_given)
  {
    fprintf (stderr, "%s: ${descriptor} option depends on option '${dep_name}'%s\n", ${prog_name_expr}, (additional_error ? additional_error : ""));
    error_occurred = 1;
  }
)";

}  // namespace

void dependant_option_gen_class::generate_dependant_option(std::ostream &stream,
                                                           unsigned indent) const {
  using T = dependant_option_gen_class;
  static const skel::layout<T> layout(
      "dependant_option", dependant_option_text,
      {{"dep_var", &T::dep_var},
       {"dep_name", &T::dep_name},
       {"descriptor", &T::descriptor},
       {"var_name", &T::var_name},
       {"prog_name_expr", &T::prog_name_expr}});
  layout.write(*this, stream, indent);
}
