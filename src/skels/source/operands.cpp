#include "skels/source/operands.h"

namespace {

// The word is an argument of the message, not part of its format: an
// escape in it may stand for a '%'.
const char *const operands_check_text = R"(

/* checks for the number of operands */
if ($if(min)args_info->inputs_num < ${min}u$endif$if(max)$if(min) || $endifargs_info->inputs_num > ${max}u$endif)
  {
    fprintf (stderr, "%s: ${count_text} %s expected, %u given%s\n", prog_name, "${word}", args_info->inputs_num, (additional_error ? additional_error : ""));
    error_occurred = 1;
  }
)";

}  // namespace

const skel::layout<operands_check_gen_class> &operands_check_gen_class::layout() {
  using T = operands_check_gen_class;
  static const skel::layout<T> compiled("operands_check", operands_check_text,
                                        {{"min", &T::min},
                                         {"max", &T::max},
                                         {"count_text", &T::count_text},
                                         {"word", &T::word}});
  return compiled;
}
