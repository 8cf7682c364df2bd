/* The case header of the program with commands of
   tests/matrix/commands.qsp. */
#include <stdio.h>

#include "cmdline.h"

#define OOM_PARSER cmdline_parser
#define OOM_STRUCT quillet_args_info
#define OOM_CONFIG
#define OOM_STRING

static void oom_dump_operands (FILE *out, char **inputs, unsigned int count)
{
  unsigned int k;
  for (k = 0; k < count; ++k)
    fprintf (out, "operand %s\n", inputs[k]);
}

/* What the program's dump leaves out: the command given and its options
   and operands. */
#define OOM_DUMP_MORE(out, a)                                                 \
  do                                                                          \
    {                                                                         \
      fprintf (out, "command %d\n", (a)->command);                            \
      if ((a)->command == CMDLINE_PARSER_COMMAND_COMMIT)                      \
        {                                                                     \
          cmdline_parser_commit_dump (out, &(a)->commit_cmd);                 \
          oom_dump_operands (out, (a)->commit_cmd.inputs, (a)->commit_cmd.inputs_num); \
        }                                                                     \
      else if ((a)->command == CMDLINE_PARSER_COMMAND_LOG)                    \
        cmdline_parser_log_dump (out, &(a)->log_cmd);                         \
      else if ((a)->command == CMDLINE_PARSER_COMMAND_DELETE)                 \
        cmdline_parser_delete_dump (out, &(a)->delete_cmd);                   \
    }                                                                         \
  while (0)
