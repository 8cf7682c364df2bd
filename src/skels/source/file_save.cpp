/*
 * Writes the generated statement that saves one single-valued option if its given field is
 * nonzero.
 */
#include "skels/source/file_save.h"

namespace {

// The branch compares orig_field with the text "0", so an option without argument needs exactly
// that; an empty field would take the other branch and leave a hole in the argument list.
const char *const file_save_text = R"(
if (${given_field})
$if(orig_field == "0")
  write_into_file(outfile, "${long_name}", 0, 0 );
$else
  write_into_file(outfile, "${long_name}", ${orig_field}, ${values_array});
$endif
)";

}  // namespace

void file_save_gen_class::generate_file_save(std::ostream &stream, unsigned indent) const {
  using T = file_save_gen_class;
  static const skel::layout<T> layout(
      "file_save", file_save_text,
      {{"orig_field", &T::orig_field},
       {"given_field", &T::given_field},
       {"long_name", &T::long_name},
       {"values_array", &T::values_array}});
  layout.write(*this, stream, indent);
}
