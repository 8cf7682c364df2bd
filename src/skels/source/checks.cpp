/*
 * Holds the C texts of the checks that follow option parsing, and of the function that empties a
 * group, each paired with a layout that ties the holes of the text to fields of its class. The
 * generated checks read the given counts, group counters and mode counters of args_info. A failed
 * check prints its message and records the failure in error_occurred without returning, so one run
 * can report several problems. The surrounding generated function must therefore declare
 * error_occurred and additional_error before these fragments.
 */
#include "skels/source/checks.h"

namespace {

// In the message the descriptor is part of the format, unless the message
// is translated (a catalogue holds the format without option names); in the
// occurrence check it is an argument.
const char *const required_option_text = R"(
$if(occurrence_check)
if (${mode_condition}check_multiple_option_occurrences(${prog_name_expr}, args_info->${var_name}_given, args_info->${var_name}_min, args_info->${var_name}_max, "${descriptor}"))
   error_occurred = 1;
$else
if (${mode_condition}! args_info->${var_name}_given)
  {
$if(feat.translated)
    fprintf (stderr, ${feat.tr_format}"%s: %s option required%s\n"${feat.tr_end}, ${prog_name_expr}, "${descriptor}", (additional_error ? additional_error : ""));
$else
    fprintf (stderr, "%s: ${descriptor} option required%s\n", ${prog_name_expr}, (additional_error ? additional_error : ""));
$endif
    error_occurred = 1;
  }
$endif

)";

// One fragment makes one comparison, so a group that needs exactly one option takes two: "== 0"
// and "> 1". With a counter of 2, "> 1" holds and the message reports 2 options. Without
// translation the label is part of the printf format, so a percent sign in it must arrive doubled;
// with translation it is an argument for %s, where a doubled sign would print twice.
const char *const group_option_text = R"(
if (args_info->${group_var}_group_counter ${comparison})
  {
$if(feat.translated)
    fprintf (stderr, ${feat.tr_format}"%s: %d options of group %s were given. ${required_text} is required%s.\n"${feat.tr_end}, ${prog_name_expr}, args_info->${group_var}_group_counter, "${group_label}", (additional_error ? additional_error : ""));
$else
    fprintf (stderr, "%s: %d options of group ${group_label} were given. ${required_text} is required%s.\n", ${prog_name_expr}, args_info->${group_var}_group_counter, (additional_error ? additional_error : ""));
$endif
    error_occurred = 1;
  }
)";

// The test runs in one direction: giving the option depended upon without the dependent one is no
// error. Here too both names sit inside the format in the untranslated branch and are plain string
// arguments in the translated one.
const char *const dependant_option_text = R"(
if (args_info->${var_name}_given && ! args_info->${dep_var}_given)
  {
$if(feat.translated)
    fprintf (stderr, ${feat.tr_format}"%s: %s option depends on option '%s'%s\n"${feat.tr_end}, ${prog_name_expr}, "${descriptor}", "${dep_name}", (additional_error ? additional_error : ""));
$else
    fprintf (stderr, "%s: ${descriptor} option depends on option '${dep_name}'%s\n", ${prog_name_expr}, (additional_error ? additional_error : ""));
$endif
    error_occurred = 1;
  }
)";

// The given arrays end with -1 and the name arrays with a null pointer.
const char *const check_modes_text = R"(
if (args_info->${mode1}_mode_counter && args_info->${mode2}_mode_counter) {
  int ${mode1}_given[] = {${given_list1} -1};
  const char *${mode1}_desc[] = {${desc_list1} 0};
  int ${mode2}_given[] = {${given_list2} -1};
  const char *${mode2}_desc[] = {${desc_list2} 0};
  error_occurred += check_modes(${mode1}_given, ${mode1}_desc, ${mode2}_given, ${mode2}_desc);
}
)";

// The members are freed before anything is cleared: freeing a multiple
// member walks as many values as its given count says.
const char *const reset_group_text = R"(
static void
${reset_name}(struct ${struct_name} *args_info)
{
  if (! args_info->${group_var}_group_counter)
    return;

  $[free_members]
  $[clear_members]
  args_info->${group_var}_group_counter = 0;
}

)";

}  // namespace

// Binding feat together with features_record() is what lets the text reach inside it, as in
// feat.translated or feat.tr_format. An empty mode_condition leaves the check unconditional;
// otherwise it must end with its own "&& ", since the text puts the test straight after it.
const skel::layout<required_option_gen_class> &required_option_gen_class::layout() {
  static const skel::layout<required_option_gen_class> compiled(
      "required_option", required_option_text,
      {{"occurrence_check", &required_option_gen_class::occurrence_check},
       {"feat", &required_option_gen_class::feat, features_record()},
       {"mode_condition", &required_option_gen_class::mode_condition},
       {"descriptor", &required_option_gen_class::descriptor},
       {"var_name", &required_option_gen_class::var_name},
       {"prog_name_expr", &required_option_gen_class::prog_name_expr}});
  return compiled;
}

const skel::layout<group_option_gen_class> &group_option_gen_class::layout() {
  static const skel::layout<group_option_gen_class> compiled(
      "group_option", group_option_text,
      {{"comparison", &group_option_gen_class::comparison},
       {"feat", &group_option_gen_class::feat, features_record()},
       {"group_label", &group_option_gen_class::group_label},
       {"group_var", &group_option_gen_class::group_var},
       {"required_text", &group_option_gen_class::required_text},
       {"prog_name_expr", &group_option_gen_class::prog_name_expr}});
  return compiled;
}

const skel::layout<dependant_option_gen_class> &dependant_option_gen_class::layout() {
  static const skel::layout<dependant_option_gen_class> compiled(
      "dependant_option", dependant_option_text,
      {{"dep_var", &dependant_option_gen_class::dep_var},
       {"feat", &dependant_option_gen_class::feat, features_record()},
       {"dep_name", &dependant_option_gen_class::dep_name},
       {"descriptor", &dependant_option_gen_class::descriptor},
       {"var_name", &dependant_option_gen_class::var_name},
       {"prog_name_expr", &dependant_option_gen_class::prog_name_expr}});
  return compiled;
}

// The lists carry their own trailing ", ", so the text can add the end marker directly: two given
// tests become {a, b, -1}, and an empty list still gives a valid { -1}. The arrays are declared
// inside the braces of the if, so a mode can appear in several pairs without its array names
// clashing.
const skel::layout<check_modes_gen_class> &check_modes_gen_class::layout() {
  static const skel::layout<check_modes_gen_class> compiled(
      "check_modes", check_modes_text,
      {{"given_list1", &check_modes_gen_class::given_list1},
       {"mode1", &check_modes_gen_class::mode1},
       {"desc_list1", &check_modes_gen_class::desc_list1},
       {"given_list2", &check_modes_gen_class::given_list2},
       {"mode2", &check_modes_gen_class::mode2},
       {"desc_list2", &check_modes_gen_class::desc_list2}});
  return compiled;
}

// The text, not this table, decides that free_members comes before clear_members. The group
// counter is zeroed last, and a second call then returns at once.
const skel::layout<reset_group_gen_class> &reset_group_gen_class::layout() {
  static const skel::layout<reset_group_gen_class> compiled(
      "reset_group", reset_group_text,
      {{"struct_name", &reset_group_gen_class::struct_name},
       {"free_members", &reset_group_gen_class::free_members},
       {"clear_members", &reset_group_gen_class::clear_members},
       {"group_var", &reset_group_gen_class::group_var},
       {"reset_name", &reset_group_gen_class::reset_name}});
  return compiled;
}
