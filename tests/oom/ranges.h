/* The case header of the program of tests/matrix/all.qsp: ranges,
   variables, counted operands and detailed messages, in the program and in
   its commands. */
#include <stdio.h>

#include "case_dump.h"
#include "cmdline.h"

#define OOM_PARSER cmdline_parser
#define OOM_STRUCT quillet_args_info
#define OOM_CONFIG
#define OOM_STRING

/* What the program's dump leaves out: the command given and its options
   and operands. */
#define OOM_DUMP_MORE(out, a)                                                 \
  do                                                                          \
    {                                                                         \
      fprintf (out, "command %d\n", (a)->command);                            \
      if ((a)->command == CMDLINE_PARSER_COMMAND_COPY)                        \
        {                                                                     \
          cmdline_parser_copy_dump (out, &(a)->copy_cmd);                     \
          oom_dump_operands (out, (a)->copy_cmd.inputs, (a)->copy_cmd.inputs_num); \
        }                                                                     \
      else if ((a)->command == CMDLINE_PARSER_COMMAND_CHECK)                  \
        {                                                                     \
          cmdline_parser_check_dump (out, &(a)->check_cmd);                   \
          oom_dump_operands (out, (a)->check_cmd.inputs, (a)->check_cmd.inputs_num); \
        }                                                                     \
    }                                                                         \
  while (0)
