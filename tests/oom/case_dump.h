/* What the case headers of programs with commands share for their dumps. */
#ifndef OOM_CASE_DUMP_H
#define OOM_CASE_DUMP_H

#include <stdio.h>

/* A command's operands, one line each. */
static void oom_dump_operands (FILE *out, char **inputs, unsigned int count)
{
  unsigned int k;
  for (k = 0; k < count; ++k)
    fprintf (out, "operand %s\n", inputs[k]);
}

#endif
