/*
 * Writes the tail of a generated parse wrapper. With handle_error the test stands before the
 * return, so a result of EXIT_FAILURE never reaches the caller; without it the bare return hands
 * every result back.
 */
#include "skels/source/exit_failure.h"

namespace {

// Ends mid-line: the template that places it ends the line.
const char *const exit_failure_text = R"(
$if(handle_error)
if (result == EXIT_FAILURE)
  {
    ${parser_name}_free (args_info);
    exit (EXIT_FAILURE);
  }

$endif
return result;)";

}  // namespace

void exit_failure_gen_class::generate_exit_failure(std::ostream &stream, unsigned indent) {
  using T = exit_failure_gen_class;
  static const skel::layout<T> layout(
      "exit_failure", exit_failure_text,
      {{"handle_error", &T::handle_error}, {"parser_name", &T::parser_name}});
  layout.write(*this, stream, indent);
}
