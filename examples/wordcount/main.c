/* wordcount: counts the words (or the lines) of the files it is given, or of
   its standard input when it is given none.

   Its command line is parsed by the parser that quillet generates from
   wordcount.qsp: wordcount.h declares the structure that receives the
   options, wordcount.c fills it.  On a bad command line the parser prints
   the reason and ends the program; --help and --version are answered by the
   parser as well. */

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "wordcount.h"

/* The word being read, in a buffer that grows as needed. */
struct word {
  char *text;
  size_t length;
  size_t size;
};

static int add_char(struct word *w, char c)
{
  if (w->length + 1 >= w->size) {
    size_t size = w->size ? 2 * w->size : 64;
    char *text = (char *) realloc(w->text, size);
    if (!text)
      return -1;
    w->text = text;
    w->size = size;
  }
  w->text[w->length++] = c;
  w->text[w->length] = '\0';
  return 0;
}

/* Whether the word just read counts: long enough and not to be skipped. */
static int counts(const struct word *w, const struct quillet_args_info *args)
{
  unsigned int i;

  if (w->length == 0 || w->length < (size_t) args->min_len_arg)
    return 0;
  for (i = 0; i < args->skip_given; ++i)
    if (strcmp(w->text, args->skip_arg[i]) == 0)
      return 0;
  return 1;
}

/* The words, or the lines, of one stream; -1 when memory runs out. */
static long count(FILE *in, const struct quillet_args_info *args)
{
  struct word w = { NULL, 0, 0 };
  long total = 0;
  int c;

  while ((c = getc(in)) != EOF) {
    if (args->lines_flag) {
      if (c == '\n')
        ++total;
    } else if (isspace(c)) {
      total += counts(&w, args);
      w.length = 0;
    } else if (add_char(&w, (char) c) != 0) {
      free(w.text);
      return -1;
    }
  }
  if (!args->lines_flag)
    total += counts(&w, args);
  free(w.text);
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
  int first = 1;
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

  for (i = 0; i < args.inputs_num || (i == 0 && args.inputs_num == 0); ++i) {
    const char *name = args.inputs_num ? args.inputs[i] : "-";
    FILE *in = args.inputs_num ? fopen(name, "r") : stdin;
    long total;
    if (!in) {
      fprintf(stderr, "%s: cannot read %s\n", argv[0], name);
      status = EXIT_FAILURE;
      continue;
    }
    total = count(in, &args);
    if (in != stdin)
      fclose(in);
    if (total < 0) {
      fprintf(stderr, "%s: out of memory\n", argv[0]);
      status = EXIT_FAILURE;
      break;
    }
    report(out, json, first, name, total);
    first = 0;
  }
  if (json)
    fputs(first ? "{}\n" : "\n}\n", out);

  if (out != stdout && fclose(out) != 0) {
    fprintf(stderr, "%s: cannot write %s\n", argv[0], args.output_arg);
    status = EXIT_FAILURE;
  }
  cmdline_parser_free(&args);
  return status;
}
