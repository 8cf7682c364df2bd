/*
 * Writes an option's unsigned _given field, followed by an int _group field when in_group_multiple
 * is set.
 */
#include "skels/header/given_field.h"

namespace {

// A tab separates the given counter from its comment.
const char *const given_field_text = R"(
unsigned int ${var_name}_given ;	/**< @brief Whether ${long_name} was given.  */
$if(in_group_multiple)
  int ${var_name}_group ; /**< @brief Whether ${long_name}'s was updated.  */
$endif
)";

}  // namespace

void given_field_gen_class::generate_given_field(std::ostream &stream, unsigned indent) {
  using T = given_field_gen_class;
  // A name that appears in a condition alone, like in_group_multiple, still counts as used when
  // the layout checks its field list.
  static const skel::layout<T> layout("given_field", given_field_text,
                                      {{"var_name", &T::var_name},
                                       {"in_group_multiple", &T::in_group_multiple},
                                       {"long_name", &T::long_name}});
  layout.write(*this, stream, indent);
}
