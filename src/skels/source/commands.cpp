/*
 * Holds the C texts for a program with commands, from the enum and structure members to the
 * dispatch and the required checks, each with a layout binding its holes to class fields. In the
 * generated program, the dispatch compares the word at optind with each command name, and the
 * matching branch records the command and parses the remaining words into that command's member.
 * The required check later switches on the recorded command to check that same member. A command's
 * enumerator, member and parser_name must therefore agree in all the fragments that use them.
 */
#include "skels/source/commands.h"

namespace {

// The enumerators hole follows "= 0" directly, so each entry must bring its own leading comma;
// with no entries the enum is still valid. Zero is kept for no command given.
const char *const command_enum_text = R"(
/** @brief The commands: the value of the structure's command member */
enum ${program_parser}_command {
  ${none_enumerator} = 0${enumerators}
};
)";

const char *const command_members_text = R"(
int command; /**< @brief The command given (see enum ${program_parser}_command) */
$[members]
)";

// The command's structure is embedded by value, so C needs its full definition before the
// program's structure, and its storage lasts as long as the program's.
const char *const command_member_text = R"(
struct ${struct_name} ${member}; /**< @brief The options of command ${name} */
)";

// Both the required cases and the dispatch branches call this function; the prototype lets such
// calls stand before its definition in the helpers.
const char *const command_program_prototype_text = R"(
static char *
${program_parser}_command_program (const char *program, const char *command);

)";

// The params type is the program's, not the command's, because the dispatch hands each command a
// copy of the program's params. The _required2 prototype is left out when has_required_checks is
// false, since a static function declared but never defined draws compiler warnings.
const char *const command_prototypes_text = R"(
static int
${parser_name}_internal (int argc, char **argv, struct ${struct_name} *args_info,
  struct ${program_parser}_params *params, const char *additional_error);
$if(has_required_checks)
static int
${parser_name}_required2 (struct ${struct_name} *args_info, const char *prog_name, const char *additional_error);
$endif

)";

// Serves any function that takes just the address of a command's structure: function "f" and
// member "m" give f (&args_info->m);.
const char *const command_call_text = R"(
${function} (&args_info->${member});
)";

// Gives the command member a defined value before any word is looked at, so that the required
// check can tell that no command was given.
const char *const command_none_text = R"(
args_info->command = ${none_enumerator};
)";

// The two parts are independent: a program whose command is optional can still have cases. When no
// command was given, the switch falls to default, so no command's options are checked. Without
// cases the whole switch is dropped. In the untranslated message command_list is part of the
// printf format and must be escaped for it.
const char *const command_required_text = R"(
$if(command_required)

if (args_info->command == ${none_enumerator})
  {
$if(feat.translated)
    fprintf (stderr, ${feat.tr_format}"%s: a command is required: %s%s\n"${feat.tr_end}, prog_name, "${command_list}", (additional_error ? additional_error : ""));
$else
    fprintf (stderr, "%s: a command is required: ${command_list}%s\n", prog_name, (additional_error ? additional_error : ""));
$endif
    error_occurred = 1;
  }
$endif
$if(cases)

/* checks for the options of the command given */
switch (args_info->command)
  {
  $[cases]
  default:
    break;
  }
$endif
)";

// The braces give the declaration a block, as C before C23 allows no declaration right after a
// case label. If the combined name cannot be allocated, the messages fall back to prog_name, and
// free accepts the null pointer. The call needs the command's _required2 to exist, so a case
// belongs only to a command that has one.
const char *const command_required_case_text = R"(
case ${enumerator}:
  {
    char *command_program = ${program_parser}_command_program (prog_name, "${name}");

    error_occurred += ${parser_name}_required2 (&args_info->${member}, (command_program ? command_program : prog_name), additional_error);
    free (command_program);
  }
  break;
)";

// The edit distance (within_two_edits) stands between the two functions,
// unless the file holds it already for its detailed error messages.
const char *const command_helpers_text = R"(

/* The name that a command's messages give the program: the program name,
   a blank and the command word, in memory of its own (0 when there is
   none).  */
static char *
${program_parser}_command_program (const char *program, const char *command)
{
  char *name;

  if (!program)
    return 0;
  name = (char *) malloc (strlen (program) + strlen (command) + 2);
  if (name)
    {
      strcpy (name, program);
      strcat (name, " ");
      strcat (name, command);
    }
  return name;
}
$[distance]

/* The one command name within two edits of WORD, or 0 when none is or
   several are.  */
static const char *
${program_parser}_nearest_command (const char *word)
{
  static const char *names[] = { ${names}0 };
  const char *nearest = 0;
  int i;

  for (i = 0; names[i]; ++i)
    if (within_two_edits (word, names[i]))
      {
        if (nearest)
          return 0;
        nearest = names[i];
      }

  return nearest;
}
)";

// The command's parse reads the words after the command word, where the
// word itself stands for the program name: getopt and the messages name the
// program and the command ("vcs commit"; the program alone when there is no
// memory for that name).  The word, and the program name of the messages,
// are put back before the parse returns.  The program's
// _init has initialised the command's member already, and the program's
// _required2 checks the command's options as well, so the command's parse
// does neither.  A help option of the command that the program answers
// itself ends the command's parse at once, as the program's own does, and
// the program's parse returns then, checking nothing that is required.
const char *const command_dispatch_text = R"(

if (optind < argc)
  {
    struct ${program_parser}_params command_params = *params;
    char *command_word = argv[optind];
    char *command_program = 0;
    char *program_name = package_name;
    int command_index = optind;
    int command_result = 0;
    int command_known = 1;

    command_params.initialize = 0;
    command_params.check_required = 0;
    $[branches]
    else
      command_known = 0;
    argv[command_index] = command_word;
    package_name = program_name;
    free (command_program);

    if (! command_known)
      {
        const char *nearest = ${program_parser}_nearest_command (command_word);

        fprintf (stderr, ${feat.tr_format}"%s: unknown command '%s'%s\n"${feat.tr_end}, package_name, command_word, (additional_error ? additional_error : ""));
        if (nearest)
          fprintf (stderr, ${feat.tr_format}"%s: did you mean '%s'?\n"${feat.tr_end}, package_name, nearest);
        return (EXIT_FAILURE);
      }
$if(help_returns)
    if (command_result == ${help_result}) /* a help option of the command: the program's to answer */
      return (error_occurred ? (EXIT_FAILURE) : 0);
$endif
    if (command_result)
      return (EXIT_FAILURE);
  }
)";

// The command is recorded before its parse runs, so it stays set even when that parse fails. The
// combined name takes the place of the command word in argv, or argv[0] does when there is no
// memory.
const char *const command_branch_text = R"(
$if(!first)else $endifif (strcmp (command_word, "${name}") == 0)
  {
    args_info->command = ${enumerator};
    command_program = ${program_parser}_command_program (argv[0], command_word);
    argv[command_index] = command_program ? command_program : argv[0];
    command_result = ${parser_name}_internal (argc - command_index, argv + command_index, &args_info->${member}, &command_params, additional_error);
  }
)";

}  // namespace

// Each layout() in this file builds its table on the first call and returns the same object
// afterwards; it holds pointers to members, not values, so one table serves every object of the
// class.
const skel::layout<command_enum_gen_class> &command_enum_gen_class::layout() {
  using T = command_enum_gen_class;
  static const skel::layout<T> compiled("command_enum", command_enum_text,
                                        {{"program_parser", &T::program_parser},
                                         {"none_enumerator", &T::none_enumerator},
                                         {"enumerators", &T::enumerators}});
  return compiled;
}

const skel::layout<command_members_gen_class> &command_members_gen_class::layout() {
  using T = command_members_gen_class;
  static const skel::layout<T> compiled("command_members", command_members_text,
                                        {{"program_parser", &T::program_parser},
                                         {"members", &T::members}});
  return compiled;
}

const skel::layout<command_member_gen_class> &command_member_gen_class::layout() {
  using T = command_member_gen_class;
  static const skel::layout<T> compiled(
      "command_member", command_member_text,
      {{"struct_name", &T::struct_name}, {"member", &T::member}, {"name", &T::name}});
  return compiled;
}

const skel::layout<command_prototypes_gen_class> &command_prototypes_gen_class::layout() {
  using T = command_prototypes_gen_class;
  static const skel::layout<T> compiled("command_prototypes", command_prototypes_text,
                                        {{"parser_name", &T::parser_name},
                                         {"struct_name", &T::struct_name},
                                         {"program_parser", &T::program_parser},
                                         {"has_required_checks", &T::has_required_checks}});
  return compiled;
}

const skel::layout<command_program_prototype_gen_class> &
command_program_prototype_gen_class::layout() {
  using T = command_program_prototype_gen_class;
  static const skel::layout<T> compiled("command_program_prototype",
                                        command_program_prototype_text,
                                        {{"program_parser", &T::program_parser}});
  return compiled;
}

const skel::layout<command_call_gen_class> &command_call_gen_class::layout() {
  using T = command_call_gen_class;
  static const skel::layout<T> compiled("command_call", command_call_text,
                                        {{"function", &T::function}, {"member", &T::member}});
  return compiled;
}

const skel::layout<command_none_gen_class> &command_none_gen_class::layout() {
  using T = command_none_gen_class;
  static const skel::layout<T> compiled("command_none", command_none_text,
                                        {{"none_enumerator", &T::none_enumerator}});
  return compiled;
}

// The cases field is both a condition and a hole in the text: it decides whether the switch is
// written and then fills it.
const skel::layout<command_required_gen_class> &command_required_gen_class::layout() {
  using T = command_required_gen_class;
  static const skel::layout<T> compiled("command_required", command_required_text,
                                        {{"feat", &T::feat, features_record()},
                                         {"command_required", &T::command_required},
                                         {"none_enumerator", &T::none_enumerator},
                                         {"command_list", &T::command_list},
                                         {"cases", &T::cases}});
  return compiled;
}

const skel::layout<command_required_case_gen_class> &command_required_case_gen_class::layout() {
  using T = command_required_case_gen_class;
  static const skel::layout<T> compiled("command_required_case", command_required_case_text,
                                        {{"enumerator", &T::enumerator},
                                         {"program_parser", &T::program_parser},
                                         {"name", &T::name},
                                         {"parser_name", &T::parser_name},
                                         {"member", &T::member}});
  return compiled;
}

// Each entry of names needs its own trailing comma, because the text adds the closing 0 itself.
// The distance hole comes before the nearest-name function, which calls within_two_edits. The
// allocation adds 2 for the blank and the terminator: "vcs" and "commit" take 3 + 6 + 2 = 11
// bytes. A word close to two names, as "ad" is to "add" and "and", gets no suggestion.
const skel::layout<command_helpers_gen_class> &command_helpers_gen_class::layout() {
  using T = command_helpers_gen_class;
  static const skel::layout<T> compiled("command_helpers", command_helpers_text,
                                        {{"program_parser", &T::program_parser},
                                         {"names", &T::names},
                                         {"distance", &T::distance}});
  return compiled;
}

// The text follows branches with a bare else, so at least one branch is required. With argc 5 and
// the command word at index 2, the command's parse gets 3 words starting at that index. The index
// is saved because getopt moves the global optind. The command word goes back into argv before
// command_program is freed, or argv would keep a dangling pointer. help_result is used only when
// help_returns is set.
const skel::layout<command_dispatch_gen_class> &command_dispatch_gen_class::layout() {
  using T = command_dispatch_gen_class;
  static const skel::layout<T> compiled("command_dispatch", command_dispatch_text,
                                        {{"feat", &T::feat, features_record()},
                                         {"program_parser", &T::program_parser},
                                         {"help_returns", &T::help_returns},
                                         {"help_result", &T::help_result},
                                         {"branches", &T::branches}});
  return compiled;
}

// Only the first branch of the chain may have first set: it opens with "if", the others with "else
// if". A second one with first set would start a new chain, and the closing else would then belong
// to that chain alone.
const skel::layout<command_branch_gen_class> &command_branch_gen_class::layout() {
  using T = command_branch_gen_class;
  static const skel::layout<T> compiled("command_branch", command_branch_text,
                                        {{"first", &T::first},
                                         {"program_parser", &T::program_parser},
                                         {"name", &T::name},
                                         {"enumerator", &T::enumerator},
                                         {"parser_name", &T::parser_name},
                                         {"member", &T::member}});
  return compiled;
}
