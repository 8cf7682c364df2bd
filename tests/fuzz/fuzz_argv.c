/* Fuzz target: the input as an argument vector of the generated parser of
   tests/fuzz/parser.qsp (every kind of option, groups, modes, embedded
   getopt, no exit on error, help and version not handled).  The first byte
   chooses the parameters (fuzz_params.h); the rest, split at NUL bytes,
   gives the arguments after the program name. */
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
  char program[] = "fz";
  unsigned char mode;
  char *text;
  char **argv;
  size_t i;
  int argc = 1;

  if (size == 0)
    return 0;
  mode = data[0];
  ++data;
  --size;

  /* One argument per NUL-separated piece (a trailing NUL ends the last
     piece without starting a new one). */
  text = (char *) malloc (size + 1);
  argv = (char **) malloc ((size + 2) * sizeof (char *));
  if (!text || !argv)
    abort ();
  memcpy (text, data, size);
  text[size] = '\0';
  argv[0] = program;
  for (i = 0; i < size; )
    {
      argv[argc++] = text + i;
      i += strlen (text + i) + 1;
    }
  argv[argc] = 0;

  fuzz_params (mode, &params);
  (void) fz_parser_ext (argc, argv, &args_info, &params);
  if (mode & FUZZ_TWICE)
    {
      /* The same (permuted) vector merged into what the first call left. */
      params.initialize = 0;
      (void) fz_parser_ext (argc, argv, &args_info, &params);
    }
  fuzz_after (mode, &args_info);
  fz_parser_free (&args_info);
  free (argv);
  free (text);
  return 0;
}
