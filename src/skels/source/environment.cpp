/*
 * Supplies the C text with which a generated parse function fills options from environment
 * variables, and the layouts that bind fields to that text. The step wraps one block around its
 * option fragments, and each of those places its counted fragments once the value is stored. The
 * option text calls env_value_rejected and, for switches, env_switch_state; the functions fragment
 * defines both as static C functions, so it has to come before the parse function in the output.
 * The option text also needs the enclosing function's args_info, local_args_info, additional_error
 * and failure label.
 */
#include "skels/source/environment.h"

namespace {

// The configuration-file parser is the one caller of the parse function
// that passes an additional error text (naming its file); the environment
// is for the command-line parses, so a file read after them leaves alone
// what they took from it.
const char *const environment_step_text = R"(
/* the options that no parse has given take the values of their
   environment variables (not while a configuration file is read) */
if (! additional_error)
  {
    char *env_value;
    $[options]
  }

)";

// Starts with an empty line, which parts the variables in the step.
const char *const environment_option_text = R"(

env_value = getenv ("${variable}");
if (env_value && *env_value && ! args_info->${var_name}_given
    && ! local_args_info.${var_name}_given${others_given})
  {
$if(typed)
$if(multiple)
    if (update_multiple_arg_temp (&${var_name}_list,
        (void *)&(args_info->${var_name}_arg), &(args_info->${var_name}_orig), args_info->${var_name}_given,
        &(local_args_info.${var_name}_given), env_value, ${values_array}, ${default_value}, ${arg_type},
        "${long_name}", '${short_opt}',
        additional_error${range}))
$else
    if (update_arg ((void *)&(args_info->${var_name}_arg),
        &(args_info->${var_name}_orig), &(args_info->${var_name}_given),
        &(local_args_info.${var_name}_given), env_value, ${values_array}, ${default_value}, ${arg_type},
        check_ambiguity, override, 0, 0,
        "${long_name}", '${short_opt}',
        additional_error${range}))
$endif
      {
        env_value_rejected ("${variable}", 0, "${long_name}", '${short_opt}');
        goto failure;
      }
    $[counted]
$else
    int env_state = env_switch_state (env_value);

    if (env_state < 0)
      {
        env_value_rejected ("${variable}", env_value, "${long_name}", '${short_opt}');
        goto failure;
      }
$if(flag)
    /* a flag is given in either state, so that nothing turns it over later */
    args_info->${var_name}_flag = env_state;
    args_info->${var_name}_given++;
    local_args_info.${var_name}_given++;
    $[counted]
$else
    if (env_state)
      {
$if(!multiple)
        args_info->${var_name}_given++;
$endif
        local_args_info.${var_name}_given++;
        $[counted]
      }
$endif
$endif
  })";

// A multiple option raises the group counter in args_info only while its own _group mark is 0, so
// several occurrences count as one member there, while the local counter rises each time. A single
// option needs no mark, because the option text runs this only if the option was not given before.
// Since both group counters go up, a later option whose others_given tests either of them finds
// the group taken and leaves its own variable unread.
const char *const environment_counted_text = R"(
$if(in_group)
$if(multiple)
if (!args_info->${var_name}_group)
  {
    args_info->${var_name}_group = 1;
    args_info->${group_name}_group_counter += 1;
  }
local_args_info.${group_name}_group_counter += 1;
$else
args_info->${group_name}_group_counter += 1;
local_args_info.${group_name}_group_counter += 1;
$endif
$endif
$if(in_mode)
args_info->${mode_name}_mode_counter += 1;
$endif
)";

// The words are compared without regard to case, by hand: the file uses
// no function of <ctype.h>.  (A delimiter of its own: the text holds `)"`.)
const char *const environment_functions_text = R"text(
$if(switch_state)

/* The state that the value of an environment variable gives a flag or an
   option without argument: 1 for 1, yes, on and true, 0 for 0, no, off and
   false (in capitals or not), -1 for anything else.  */
static int
env_switch_state (const char *value)
{
  static const char *const words[] = { "1", "yes", "on", "true", "0", "no", "off", "false", 0 };
  int i;

  for (i = 0; words[i]; ++i)
    {
      const char *word = words[i];
      const char *text = value;

      while (*word && (*text == *word || (*word >= 'a' && *text == *word - 'a' + 'A')))
        {
          ++word;
          ++text;
        }
      if (! *word && ! *text)
        return i < 4;
    }
  return -1;
}
$endif

/* Reports a value of the environment variable VARIABLE that the option
   LONG_OPT does not take: VALUE, when given, is no state of a switch;
   without it, the conversion has said what is wrong with the value.  */
static void
env_value_rejected (const char *variable, const char *value,
                    const char *long_opt, char short_opt)
{
$if(feat.translated)
  /* one message for each case, so that a translation orders its parts */
  if (value && short_opt != '-')
    fprintf (stderr, ${feat.tr_format}"%s: invalid value \"%s\" of environment variable %s for option `--%s' (`-%c'): expected 1, yes, on, true, 0, no, off or false\n"${feat.tr_end},
             package_name, value, variable, long_opt, short_opt);
  else if (value)
    fprintf (stderr, ${feat.tr_format}"%s: invalid value \"%s\" of environment variable %s for option `--%s': expected 1, yes, on, true, 0, no, off or false\n"${feat.tr_end},
             package_name, value, variable, long_opt);
  else if (short_opt != '-')
    fprintf (stderr, ${feat.tr_format}"%s: invalid value of environment variable %s for option `--%s' (`-%c')\n"${feat.tr_end},
             package_name, variable, long_opt, short_opt);
  else
    fprintf (stderr, ${feat.tr_format}"%s: invalid value of environment variable %s for option `--%s'\n"${feat.tr_end},
             package_name, variable, long_opt);
$else
  fprintf (stderr, "%s: invalid value ", package_name);
  if (value)
    fprintf (stderr, "\"%s\" ", value);
  fprintf (stderr, "of environment variable %s for option `--%s'", variable, long_opt);
  if (short_opt != '-')
    fprintf (stderr, " (`-%c')", short_opt);
  if (value)
    fprintf (stderr, ": expected 1, yes, on, true, 0, no, off or false");
  fprintf (stderr, "\n");
$endif
}
)text";

}  // namespace

// The layout is built on the first call and shared by every later one, so the returned reference
// stays valid until the program's static objects are destroyed.
const skel::layout<environment_step_gen_class> &environment_step_gen_class::layout() {
  using T = environment_step_gen_class;
  // The key has to match the placeholder $[options], which stands after the declaration of
  // env_value so that each option fragment can assign that variable.
  static const skel::layout<T> compiled("environment_step", environment_step_text,
                                        {{"options", &T::options}});
  return compiled;
}

// The typed test comes first, so flag matters only when typed is false. With the value "no", a
// flag is set to 0 and still counted as given, which keeps its default from being turned over; an
// option without argument is left as it was and counts nothing. In that last case a multiple
// option raises only its local counter, as its command-line branch does.
const skel::layout<environment_option_gen_class> &environment_option_gen_class::layout() {
  using T = environment_option_gen_class;
  // The text puts nothing before others_given and range, so each brings its own " && " or comma
  // and may be empty. With var_name "level" and no others_given, the condition ends in "!
  // args_info->level_given && ! local_args_info.level_given)".
  static const skel::layout<T> compiled("environment_option", environment_option_text,
                                        {{"variable", &T::variable},
                                         {"typed", &T::typed},
                                         {"flag", &T::flag},
                                         {"multiple", &T::multiple},
                                         {"var_name", &T::var_name},
                                         {"long_name", &T::long_name},
                                         {"short_opt", &T::short_opt},
                                         {"values_array", &T::values_array},
                                         {"default_value", &T::default_value},
                                         {"arg_type", &T::arg_type},
                                         {"others_given", &T::others_given},
                                         {"range", &T::range},
                                         {"counted", &T::counted}});
  return compiled;
}

const skel::layout<environment_counted_gen_class> &environment_counted_gen_class::layout() {
  using T = environment_counted_gen_class;
  // The group and mode parts are tested separately, so an option in both raises both counters;
  // var_name is used only for a multiple option in a group.
  static const skel::layout<T> compiled("environment_counted", environment_counted_text,
                                        {{"in_group", &T::in_group},
                                         {"multiple", &T::multiple},
                                         {"var_name", &T::var_name},
                                         {"group_name", &T::group_name},
                                         {"in_mode", &T::in_mode},
                                         {"mode_name", &T::mode_name}});
  return compiled;
}

// switch_state has to be true when any option fragment has typed false, since that text calls
// env_switch_state. There "Yes" matches word 1 and gives 1, "OFF" matches word 6 and gives 0, and
// "y" gives -1 because the word must end together with the value.
const skel::layout<environment_functions_gen_class> &environment_functions_gen_class::layout() {
  using T = environment_functions_gen_class;
  // features_record() describes the fields inside feat, which the text reaches by dotted names
  // such as feat.translated.
  static const skel::layout<T> compiled("environment_functions", environment_functions_text,
                                        {{"feat", &T::feat, features_record()},
                                         {"switch_state", &T::switch_state}});
  return compiled;
}
