/*
 * Writes a C enum type whose first enumerator is fixed at -1.
 */
#include "skels/header/enum_decl.h"

namespace {

// With enumerators ", a, b" the count continues from -1, so a is 0 and b is 1.
const char *const enum_decl_text = R"(
enum enum_${var_name} { ${var_name}__NULL = -1${enumerators} };
)";

}  // namespace

void enum_decl_gen_class::generate_enum_decl(std::ostream &stream, unsigned indent) {
  using T = enum_decl_gen_class;
  static const skel::layout<T> layout(
      "enum_decl", enum_decl_text,
      {{"enumerators", &T::enumerators}, {"var_name", &T::var_name}});
  layout.write(*this, stream, indent);
}
