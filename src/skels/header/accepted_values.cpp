/*
 * Writes one C array of an option's accepted values, or its extern declaration, from a single
 * template that the definition flag switches.
 */
#include "skels/header/accepted_values.h"

namespace {

// The definition's comment opens with a single star on purpose: it is no
// documentation comment.
const char *const accepted_values_text = R"(
$if(definition)
const char *${parser_name}_${var_name}_values[] = {${values}, 0}; /*< Possible values for ${long_name}. */
$else
extern const char *${parser_name}_${var_name}_values[];  /**< @brief Possible values for ${long_name}. */
$endif
)";

}  // namespace

// With parser_name "cmd", var_name "color" and values "red", "blue", the definition reads
// cmd_color_values[] = {"red", "blue", 0}. The template adds the comma before the closing 0
// itself, so values must hold at least one entry.
void accepted_values_gen_class::generate_accepted_values(std::ostream &stream,
                                                         unsigned indent) {
  using T = accepted_values_gen_class;
  static const skel::layout<T> layout("accepted_values", accepted_values_text,
                                      {{"definition", &T::definition},
                                       {"parser_name", &T::parser_name},
                                       {"var_name", &T::var_name},
                                       {"values", &T::values},
                                       {"long_name", &T::long_name}});
  layout.write(*this, stream, indent);
}
