/* greet: greets every name on its command line.  The parser comes from
   greet.qsp, generated under the names that CMakeLists.txt gives it: the
   files greet_options.h and greet_options.c and the function greet_parser. */

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>

#include "greet_options.h"

static void put(const char *text, int shout)
{
  for (; *text; ++text)
    putchar(shout ? toupper((unsigned char) *text) : *text);
}

int main(int argc, char **argv)
{
  struct quillet_args_info args;
  unsigned int i;
  int n;

  greet_parser(argc, argv, &args);
  for (i = 0; i < args.inputs_num; ++i)
    for (n = 0; n < args.times_arg; ++n) {
      put(args.greeting_arg, args.shout_flag);
      put(", ", 0);
      put(args.inputs[i], args.shout_flag);
      put("!\n", 0);
    }
  greet_parser_free(&args);
  return EXIT_SUCCESS;
}
