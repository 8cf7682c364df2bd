/*
 * Writes one check on how many members of a group were given; the comparison text decides whether
 * it catches too many or none.
 */
#include "skels/source/group_option.h"

namespace {

// The comparison is pasted in behind the counter. With "> 1", "One" and a count of 2, the message
// says that 2 options were given and one is required. The label is part of the format, so percent
// signs in it must be doubled.
const char *const group_option_text = R"(
if (args_info->${group_var}_group_counter ${comparison})
  {
    fprintf (stderr, "%s: %d options of group ${group_label} were given. ${required_text} is required%s.\n", ${prog_name_expr}, args_info->${group_var}_group_counter, (additional_error ? additional_error : ""));
    error_occurred = 1;
  }
)";

}  // namespace

void group_option_gen_class::generate_group_option(std::ostream &stream,
                                                   unsigned indent) const {
  using T = group_option_gen_class;
  static const skel::layout<T> layout(
      "group_option", group_option_text,
      {{"comparison", &T::comparison},
       {"group_label", &T::group_label},
       {"group_var", &T::group_var},
       {"required_text", &T::required_text},
       {"prog_name_expr", &T::prog_name_expr}});
  layout.write(*this, stream, indent);
}
