/* Fuzz target: the input as the command line of the string parser of the
   generated parser of tests/fuzz/parser.qsp.  The first byte chooses the
   parameters (fuzz_params.h) and whether a program name is given; the rest,
   up to its first NUL byte, is the string. */
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "fuzz_params.h"

int LLVMFuzzerTestOneInput (const uint8_t *data, size_t size);

int LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  struct fz_args args_info;
  struct fz_parser_params params;
  unsigned char mode;
  const char *program;
  char *text;

  if (size == 0)
    return 0;
  mode = data[0];
  text = (char *) malloc (size);
  if (!text)
    abort ();
  memcpy (text, data + 1, size - 1);
  text[size - 1] = '\0';

  program = (mode & FUZZ_NO_PROGRAM) ? 0 : "fz";
  fuzz_params (mode, &params);
  (void) fz_parser_string_ext (text, &args_info, program, &params);
  if (mode & FUZZ_TWICE)
    {
      params.initialize = 0;
      (void) fz_parser_string_ext (text, &args_info, program, &params);
    }
  fuzz_after (mode, &args_info);
  fz_parser_free (&args_info);
  free (text);
  return 0;
}
