/*
 * Writes the branch that prints the version, frees the local structure and exits, as a case of 'V'
 * or as a test of the long name.
 */
#include "skels/source/handle_version.h"

namespace {

// Ends without a newline, after the exit call or the `if`'s closing brace.
const char *const handle_version_text = R"(
$if(short_v)
case 'V':	/* Print version and exit.  */
$else
if (strcmp (long_options[option_index].name, "version") == 0) {
$endif
  ${parser_name}_print_version ();
  ${parser_name}_free (&local_args_info);
  exit (EXIT_SUCCESS);$if(!short_v)
}$endif)";

using self = handle_version_gen_class;

// The flag short_v is tested twice and the two must agree: the long-name form opens a brace on its
// first line and closes it after exit, while the case form has none.
const skel::layout<self> &handle_version_layout() {
  static const skel::layout<self> layout("handle_version", handle_version_text,
                                         {{"parser_name", &self::parser_name},
                                          {"short_v", &self::short_v}});
  return layout;
}

}  // namespace

void handle_version_gen_class::generate_handle_version(std::ostream &stream,
                                                       unsigned indent) const {
  handle_version_layout().write(*this, stream, indent);
}
