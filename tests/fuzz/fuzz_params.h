/* The parameters a fuzz input chooses for the generated parser: its first
   byte, bit by bit, so that the fuzzer reaches the merging, override and
   ambiguity paths as well as the plain parse.  getopt's own messages are
   always off. */
#ifndef FUZZ_PARAMS_H
#define FUZZ_PARAMS_H

#include "fuzz_cmdline.h"

enum {
  FUZZ_OVERRIDE = 1,        /* params.override */
  FUZZ_AMBIGUITY = 2,       /* params.check_ambiguity */
  FUZZ_NO_REQUIRED = 4,     /* params.check_required = 0 */
  FUZZ_TWICE = 8,           /* parse a second time into the same structure */
  FUZZ_DUMP = 16,           /* dump the structure after the parse */
  FUZZ_REQUIRED_CALL = 32,  /* call the public required-option check */
  FUZZ_NO_PROGRAM = 64      /* string target: no program name given */
};

static void fuzz_params (unsigned char mode, struct fz_parser_params *params)
{
  fz_parser_params_init (params);
  params->print_errors = 0;
  params->override = (mode & FUZZ_OVERRIDE) != 0;
  params->check_ambiguity = (mode & FUZZ_AMBIGUITY) != 0;
  params->check_required = (mode & FUZZ_NO_REQUIRED) == 0;
}

/* What every target does after its parse: the dump and the public check
   read the whole structure, which must be sound after success and after
   failure alike. */
static void fuzz_after (unsigned char mode, struct fz_args *args_info)
{
  static FILE *sink;
  if (mode & FUZZ_DUMP)
    {
      if (!sink)
        sink = fopen ("/dev/null", "w");
      if (sink)
        fz_parser_dump (sink, args_info);
    }
  if (mode & FUZZ_REQUIRED_CALL)
    (void) fz_parser_required (args_info, "fz");
}

#endif
