#include "skels/source/operands.h"

namespace {

// The word is an argument of the message, not part of its format: an
// escape in it may stand for a '%'.  A translated message has a format for
// each kind of count, whose bounds are arguments too, so that one
// translation serves every description.
const char *const operands_check_text = R"(

/* checks for the number of operands */
if ($if(min)args_info->inputs_num < ${min}u$endif$if(max)$if(min) || $endifargs_info->inputs_num > ${max}u$endif)
  {
$if(!feat.translated)
    fprintf (stderr, "%s: ${count_text} %s expected, %u given%s\n", prog_name, "${word}", args_info->inputs_num, (additional_error ? additional_error : ""));
$else
$if(!max)
    fprintf (stderr, ${feat.tr_format}"%s: at least %s %s expected, %u given%s\n"${feat.tr_end}, prog_name, "${min}", "${word}", args_info->inputs_num, (additional_error ? additional_error : ""));
$else
$if(exactly)
    fprintf (stderr, ${feat.tr_format}"%s: exactly %s %s expected, %u given%s\n"${feat.tr_end}, prog_name, "${max}", "${word}", args_info->inputs_num, (additional_error ? additional_error : ""));
$else
$if(!min)
    fprintf (stderr, ${feat.tr_format}"%s: at most %s %s expected, %u given%s\n"${feat.tr_end}, prog_name, "${max}", "${word}", args_info->inputs_num, (additional_error ? additional_error : ""));
$else
    fprintf (stderr, ${feat.tr_format}"%s: between %s and %s %s expected, %u given%s\n"${feat.tr_end}, prog_name, "${min}", "${max}", "${word}", args_info->inputs_num, (additional_error ? additional_error : ""));
$endif
$endif
$endif
$endif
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
                                         {"word", &T::word},
                                         {"feat", &T::feat, features_record()},
                                         {"exactly", &T::exactly}});
  return compiled;
}
