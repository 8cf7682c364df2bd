/*
 * Writes one element of a generated help array, either as an item of its initializer or as a
 * statement that fills a single slot.
 */
#include "skels/source/help_arrays.h"

namespace {

// (A delimiter of its own: the text holds `)"`.)
const char *const print_help_string_text = R"entry(
$if(assign_form)
${target_array}[${target_index}] = $if(terminator)0; $else$if(assign_line)"${line}";$else${source_array}[${source_index}];$endif$endif
$else
"${line}",
$endif
)entry";

}  // namespace

// With assign_form, terminator outranks assign_line, and without it both are ignored. Target "a"
// at "3" and source "b" at "7", neither flag set, give a[3] = b[7];
const skel::layout<print_help_string_gen_class> &print_help_string_gen_class::layout() {
  static const skel::layout<print_help_string_gen_class> compiled(
      "print_help_string", print_help_string_text,
      {{"source_array", &print_help_string_gen_class::source_array},
       {"source_index", &print_help_string_gen_class::source_index},
       {"line", &print_help_string_gen_class::line},
       {"target_index", &print_help_string_gen_class::target_index},
       {"terminator", &print_help_string_gen_class::terminator},
       {"assign_form", &print_help_string_gen_class::assign_form},
       {"assign_line", &print_help_string_gen_class::assign_line},
       {"target_array", &print_help_string_gen_class::target_array}});
  return compiled;
}
