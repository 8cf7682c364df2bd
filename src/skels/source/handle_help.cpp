/*
 * Writes the branch that prints one of three help texts, frees the local structure and exits. An
 * empty short_opt selects the long-name form; detailed is tested before full, so it wins if both
 * are set.
 */
#include "skels/source/handle_help.h"

namespace {

// The `case` form ends after the exit call; the `if` form with its closing
// brace.  Neither ends with a newline.
const char *const handle_help_text = R"(
$if(short_opt)
case '${short_opt}':	/* ${description}.  */
$else
$if(detailed)
if (strcmp (long_options[option_index].name, "detailed-help") == 0) {
$else
$if(full)
if (strcmp (long_options[option_index].name, "full-help") == 0) {
$else
if (strcmp (long_options[option_index].name, "help") == 0) {
$endif
$endif
$endif
$if(detailed)
  ${parser_name}_print_detailed_help ();
$else
$if(full)
  ${parser_name}_print_full_help ();
$else
  ${parser_name}_print_help ();
$endif
$endif
  ${parser_name}_free (&local_args_info);
  exit (EXIT_SUCCESS);$if(!short_opt)
}$endif)";

using self = handle_help_gen_class;

// The opening line and the print call are chosen separately: a short name replaces the strcmp
// test, but detailed and full still pick the function. The closing brace is written only without a
// short name, to match the brace that the strcmp line opens. No break is needed in the case form,
// since exit does not return.
const skel::layout<self> &handle_help_layout() {
  static const skel::layout<self> layout("handle_help", handle_help_text,
                                         {{"detailed", &self::detailed},
                                          {"full", &self::full},
                                          {"parser_name", &self::parser_name},
                                          {"short_opt", &self::short_opt},
                                          {"description", &self::description}});
  return layout;
}

}  // namespace

void handle_help_gen_class::generate_handle_help(std::ostream &stream, unsigned indent) const {
  handle_help_layout().write(*this, stream, indent);
}
