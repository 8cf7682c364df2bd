/*
 * Writes one of two endings from a single text: a free_list line for one temporary list, or the
 * freeing of local_args_info followed by the return. The return form leaves the generated
 * function, so the list lines have to be written before it.
 */
#include "skels/source/early_return.h"

namespace {

// A freeing line ends with its newline; the return form ends without one.
const char *const early_return_text = R"(
$if(free_list)
free_list (${list_name}, $if(string_list)1$else0$endif );
$else
${parser_name}_free (&local_args_info);
return 0;$endif)";

using self = early_return_gen_class;

// Built on the first call and shared by later ones, so it holds member pointers and no values. A
// string list named a_list gives "free_list (a_list, 1 );".
const skel::layout<self> &early_return_layout() {
  static const skel::layout<self> layout("early_return", early_return_text,
                                         {{"free_list", &self::free_list},
                                          {"list_name", &self::list_name},
                                          {"string_list", &self::string_list},
                                          {"parser_name", &self::parser_name}});
  return layout;
}

}  // namespace

void early_return_gen_class::generate_early_return(std::ostream &stream, unsigned indent) const {
  early_return_layout().write(*this, stream, indent);
}
