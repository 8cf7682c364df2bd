/* sample: counts the words (or the lines) of the files it is given, or of
   its standard input when it is given none.

   Its command line is parsed by the parser that quillet generates from
   sample.qsp: cmdline.h declares the structure that receives the options,
   cmdline.c fills it.  On a bad command line the parser prints the reason
   and ends the program; --help and --version are answered by the parser
   as well. */

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "cmdline.h"

/* The words of at least min_len characters, or the lines, of one stream. */
static long count(FILE *in, int lines, int min_len)
{
  long total = 0;
  int length = 0;
  int c;

  while ((c = getc(in)) != EOF) {
    if (lines) {
      if (c == '\n')
        ++total;
    } else if (isspace(c)) {
      if (length > 0 && length >= min_len)
        ++total;
      length = 0;
    } else {
      ++length;
    }
  }
  if (!lines && length > 0 && length >= min_len)
    ++total;
  return total;
}

static void report(FILE *out, int json, int first, const char *name, long total)
{
  if (json)
    fprintf(out, "%s\n  \"%s\": %ld", first ? "{" : ",", name, total);
  else
    fprintf(out, "%8ld %s\n", total, name);
}

int main(int argc, char **argv)
{
  struct quillet_args_info args;
  FILE *out = stdout;
  int json;
  int status = EXIT_SUCCESS;
  unsigned int i;

  cmdline_parser(argc, argv, &args);
  json = strcmp(args.format_arg, "json") == 0;

  if (args.output_given) {
    out = fopen(args.output_arg, "w");
    if (!out) {
      fprintf(stderr, "%s: cannot write %s\n", argv[0], args.output_arg);
      cmdline_parser_free(&args);
      return EXIT_FAILURE;
    }
  }

  if (args.inputs_num == 0)
    report(out, json, 1, "-", count(stdin, args.lines_flag, args.min_len_arg));
  for (i = 0; i < args.inputs_num; ++i) {
    FILE *in = fopen(args.inputs[i], "r");
    if (!in) {
      fprintf(stderr, "%s: cannot read %s\n", argv[0], args.inputs[i]);
      status = EXIT_FAILURE;
      continue;
    }
    report(out, json, i == 0, args.inputs[i], count(in, args.lines_flag, args.min_len_arg));
    fclose(in);
  }
  if (json)
    fprintf(out, "\n}\n");

  if (out != stdout && fclose(out) != 0)
    status = EXIT_FAILURE;
  cmdline_parser_free(&args);
  return status;
}
