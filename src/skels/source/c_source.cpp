#include "skels/source/c_source.h"

namespace {

// The source's text is not written yet: until it is, the template is empty
// and lists no field, and the generator does not call it.
const char *const c_source_text = "";

}  // namespace

void c_source_gen_class::generate_c_source(std::ostream &stream, unsigned indent) const {
  static const skel::layout<c_source_gen_class> layout("c_source", c_source_text, {});
  layout.write(*this, stream, indent);
}
