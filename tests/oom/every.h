/* The case header of the parser of tests/fuzz/parser.qsp. */
#include <stdio.h>

#include "cmdline.h"

#define OOM_PARSER fz_parser
#define OOM_STRUCT fz_args
#define OOM_CONFIG
#define OOM_STRING
/* What the dump leaves out: the string defaults of options not given and
   the operands. */
#define OOM_DUMP_MORE(out, a)                                           \
  do                                                                    \
    {                                                                   \
      unsigned int k_;                                                  \
      fprintf (out, "str %s\nfb %s\n", (a)->str_arg ? (a)->str_arg : "(null)", \
               (a)->fb_arg ? (a)->fb_arg : "(null)");                   \
      for (k_ = 0; k_ < (a)->inputs_num; ++k_)                          \
        fprintf (out, "operand %s\n", (a)->inputs[k_]);                 \
    }                                                                   \
  while (0)
