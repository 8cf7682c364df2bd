/* codec: encodes text as hexadecimal digits or with a Caesar shift, or
   decodes it again.

   The parser generated from codec.qsp does the checking of the command line:
   exactly one of --hex and --caesar (a required group), no option of the
   decode mode together with one of the encode mode, --decode whenever
   --strict is used (a required option of its mode), --append only with
   --output (a dependency).  What is left here is the program's own work. */

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "codec.h"

static const char *program;

/* The state of one run: where the text goes and what is still pending. */
struct coder {
  FILE *out;
  int decode;
  int strict;
  int shift;      /* Caesar: places to the right, 0 to 25 */
  int width;      /* hex encoding: characters per line, 0 for one line */
  int column;     /* hex encoding: characters on the current line */
  int high;       /* hex decoding: the first digit of a pair, or -1 */
};

static int shifted(int c, int shift)
{
  if (c >= 'a' && c <= 'z')
    return 'a' + (c - 'a' + shift) % 26;
  if (c >= 'A' && c <= 'Z')
    return 'A' + (c - 'A' + shift) % 26;
  return c;
}

static int digit_value(int c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  c = tolower(c);
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

/* One byte of input; 0, or -1 when the input cannot be decoded. */
static int code(struct coder *k, int c, int hex)
{
  static const char digits[] = "0123456789abcdef";
  int value;

  if (!hex) {
    putc(shifted(c, k->decode ? 26 - k->shift : k->shift), k->out);
    return 0;
  }
  if (!k->decode) {
    if (k->width > 0 && k->column == k->width) {
      putc('\n', k->out);
      k->column = 0;
    }
    putc(digits[(c >> 4) & 0xf], k->out);
    putc(digits[c & 0xf], k->out);
    k->column += 2;
    return 0;
  }
  value = digit_value(c);
  if (value < 0) {
    if (isspace(c) || !k->strict)
      return 0;
    fprintf(stderr, "%s: '%c' is no hexadecimal digit\n", program, c);
    return -1;
  }
  if (k->high < 0) {
    k->high = value;
  } else {
    putc(k->high * 16 + value, k->out);
    k->high = -1;
  }
  return 0;
}

int main(int argc, char **argv)
{
  struct quillet_args_info args;
  struct coder k;
  int hex;
  int status = EXIT_SUCCESS;
  unsigned int i;

  program = argv[0];
  cmdline_parser(argc, argv, &args);

  hex = args.hex_given;
  k.decode = args.decode_given;
  k.strict = args.strict_given;
  k.shift = hex ? 0 : ((args.caesar_arg % 26) + 26) % 26;
  k.width = args.width_given ? args.width_arg : 0;
  k.column = 0;
  k.high = -1;
  if (args.width_given && (!hex || args.width_arg < 2 || args.width_arg % 2 != 0)) {
    fprintf(stderr, "%s: --width takes an even number of columns, and only with --hex\n",
            program);
    cmdline_parser_free(&args);
    return EXIT_FAILURE;
  }

  k.out = stdout;
  if (args.output_given) {
    k.out = fopen(args.output_arg, args.append_given ? "a" : "w");
    if (!k.out) {
      fprintf(stderr, "%s: cannot write %s\n", program, args.output_arg);
      cmdline_parser_free(&args);
      return EXIT_FAILURE;
    }
  }

  for (i = 0; i < args.inputs_num || (i == 0 && args.inputs_num == 0); ++i) {
    const char *name = args.inputs_num ? args.inputs[i] : "-";
    FILE *in = args.inputs_num ? fopen(name, "r") : stdin;
    int c;
    if (!in) {
      fprintf(stderr, "%s: cannot read %s\n", program, name);
      status = EXIT_FAILURE;
      break;
    }
    while (status == EXIT_SUCCESS && (c = getc(in)) != EOF)
      if (code(&k, c, hex) != 0)
        status = EXIT_FAILURE;
    if (in != stdin)
      fclose(in);
    if (status != EXIT_SUCCESS)
      break;
  }
  if (status == EXIT_SUCCESS && hex && k.decode && k.high >= 0) {
    fprintf(stderr, "%s: the last hexadecimal digit has no partner\n", program);
    status = EXIT_FAILURE;
  }
  if (hex && !k.decode && k.column > 0)
    putc('\n', k.out);

  if (k.out != stdout && fclose(k.out) != 0) {
    fprintf(stderr, "%s: cannot write %s\n", program, args.output_arg);
    status = EXIT_FAILURE;
  }
  cmdline_parser_free(&args);
  return status;
}
