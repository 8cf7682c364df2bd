#include "skels/source/ranges.h"

namespace {

// A long long option stores a long where the build has no long long, as its
// field does.  A translated parser's range holds each bound as written (0
// for none), for the message of its own kind of range.
const char *const option_range_text = R"(

/* the range of --${long_name} */
static int
${test_name} (const void *value)
{
$if(longlong)
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
  const long long int number = *((const long long int *) value);
#else
  const long number = *((const long *) value);
#endif
$else
  const ${c_type} number = *((const ${c_type} *) value);
$endif
  return ($if(min)number >= ${min}$endif$if(min)$if(max) && $endif$endif$if(max)number <= ${max}$endif);
}

static const struct value_range ${range_name} = { ${test_name}, $if(translated)$if(!min_text)0$else"${min_text}"$endif, $if(!max_text)0$else"${max_text}"$endif$else"${bounds}"$endif };)";

}  // namespace

const skel::layout<option_range_gen_class> &option_range_gen_class::layout() {
  static const skel::layout<option_range_gen_class> compiled(
      "option_range", option_range_text,
      {{"long_name", &option_range_gen_class::long_name},
       {"test_name", &option_range_gen_class::test_name},
       {"range_name", &option_range_gen_class::range_name},
       {"c_type", &option_range_gen_class::c_type},
       {"longlong", &option_range_gen_class::longlong},
       {"min", &option_range_gen_class::min},
       {"max", &option_range_gen_class::max},
       {"bounds", &option_range_gen_class::bounds},
       {"translated", &option_range_gen_class::translated},
       {"min_text", &option_range_gen_class::min_text},
       {"max_text", &option_range_gen_class::max_text}});
  return compiled;
}
