/*
 * Writes one initialiser row of the option table that getopt_long reads, taking the four values
 * from the members of the entry.
 */
#include "skels/source/long_option.h"

namespace {

// The NULL flag makes getopt_long return the fourth value, so "verbose" with the short name v
// gives 'v', and an entry without one gives its own number.
const char *const long_option_text = R"(
{ "${long_name}",	${has_arg}, NULL, $if(short_opt)'${short_opt}'$else${long_only_value}$endif },
)";

using self = long_option_gen_class;

const skel::layout<self> &long_option_layout() {
  static const skel::layout<self> layout("long_option", long_option_text,
                                         {{"long_name", &self::long_name},
                                          {"has_arg", &self::has_arg},
                                          {"short_opt", &self::short_opt},
                                          {"long_only_value", &self::long_only_value}});
  return layout;
}

}  // namespace

void long_option_gen_class::generate_long_option(std::ostream &stream, unsigned indent) const {
  long_option_layout().write(*this, stream, indent);
}
