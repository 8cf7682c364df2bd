/* The case header of the program with commands of commands.qsp. */
#include <stdio.h>

#include "case_dump.h"
#include "cmdline.h"

/* The harness pastes suffixes onto this name, so _dump becomes cmdline_parser_dump and _free
   becomes cmdline_parser_free. The two empty macros below are only tested with #ifdef: defining
   them compiles in the harness's string and config steps, which the parser must then provide as
   _string_ext and _config_file. */
#define OOM_PARSER cmdline_parser
#define OOM_STRUCT quillet_args_info
#define OOM_CONFIG
#define OOM_STRING

/* Passing a null pointer to %s is undefined, and these fields can be null. The fixed text also
   makes a lost default visible: if the plain run prints "dir x" and a run with a failed allocation
   prints "dir (null)", the harness's strcmp of the two dumps differs, and a call that claimed
   success is reported as a fault. */
static const char *oom_text (const char *text)
{
  return text ? text : "(null)";
}

/* What the program's dump leaves out: the string defaults of options not
   given, the command given and its options, defaults and operands. */
#define OOM_DUMP_MORE(out, a)                                                 \
  do                                                                          \
    {                                                                         \
      fprintf (out, "dir %s\ncommand %d\n", oom_text ((a)->dir_arg), (a)->command); \
      if ((a)->command == CMDLINE_PARSER_COMMAND_COMMIT)                      \
        {                                                                     \
          cmdline_parser_commit_dump (out, &(a)->commit_cmd);                 \
          fprintf (out, "author %s\n", oom_text ((a)->commit_cmd.author_arg)); \
          oom_dump_operands (out, (a)->commit_cmd.inputs, (a)->commit_cmd.inputs_num); \
        }                                                                     \
      else if ((a)->command == CMDLINE_PARSER_COMMAND_LOG)                    \
        {                                                                     \
          cmdline_parser_log_dump (out, &(a)->log_cmd);                       \
          fprintf (out, "format %s\n", oom_text ((a)->log_cmd.format_arg));   \
        }                                                                     \
      else if ((a)->command == CMDLINE_PARSER_COMMAND_DELETE)                 \
        {                                                                     \
          cmdline_parser_delete_dump (out, &(a)->delete_cmd);                 \
          fprintf (out, "name %s\n", oom_text ((a)->delete_cmd.name_arg));    \
        }                                                                     \
    }                                                                         \
  while (0)
