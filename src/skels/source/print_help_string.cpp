/*
 * Writes one entry of a C help array, either as an initialiser line with a trailing comma or as an
 * assignment to a numbered place. assign_form is tested first, and without it the other two flags
 * have no effect.
 */
#include "skels/source/print_help_string.h"

namespace {

// (A delimiter of its own: the text holds `)"`.)
const char *const print_help_string_text = R"entry(
$if(assign_form)
${target_array}[${target_index}] = $if(terminator)0; $else$if(assign_line)"${line}";$else${source_array}[${source_index}];$endif$endif
$else
"${line}",
$endif
)entry";

using self = print_help_string_gen_class;

const skel::layout<self> &print_help_string_layout() {
  static const skel::layout<self> layout(
      "print_help_string", print_help_string_text,
      {{"source_array", &self::source_array},
       {"source_index", &self::source_index},
       {"line", &self::line},
       {"target_index", &self::target_index},
       {"terminator", &self::terminator},
       {"assign_form", &self::assign_form},
       {"assign_line", &self::assign_line},
       {"target_array", &self::target_array}});
  return layout;
}

}  // namespace

// Within an assignment terminator wins over assign_line: with both set the entry becomes 0 and
// line is not written.
void print_help_string_gen_class::generate_print_help_string(
    std::ostream &stream, unsigned indent) {
  print_help_string_layout().write(*this, stream, indent);
}
