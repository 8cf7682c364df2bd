/* dice: rolls dice for each player named with --player (or for one player)
   and prints what each die shows, or only their sum.

   Its command line is parsed by the parser that quillet generates from
   dice.qsp, whose gettext statement makes the parser's texts translatable:
   built with ENABLE_NLS, the parser prints its messages and the texts of
   --help and --version in the language of the locale, from the catalogue
   of the domain "dice" that the program binds here before it parses. */

#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#if defined ENABLE_NLS && ENABLE_NLS
#include <libintl.h>
#endif

#include "dice.h"

/* A generator of its own (xorshift, 32 bits), so that a seed rolls the same
   numbers on every system. */
static unsigned long next_number(unsigned long *state)
{
  unsigned long x = *state;
  x ^= (x << 13) & 0xffffffffUL;
  x ^= x >> 17;
  x ^= (x << 5) & 0xffffffffUL;
  *state = x;
  return x;
}

/* One player's dice, on one line: what each die shows, their sum, or both
   (the sum in parentheses), as --show asks. */
static void roll(const struct quillet_args_info *args, const char *player,
                 unsigned long *state)
{
  int dice = strcmp(args->show_arg, "sum") != 0;
  int sum_too = strcmp(args->show_arg, "both") == 0;
  const char *separator = player ? " " : "";
  long sum = 0;
  int i;

  if (player)
    printf("%s:", player);
  for (i = 0; i < args->count_arg; ++i) {
    long die = (long) (next_number(state) % (unsigned long) args->sides_arg) + 1;
    sum += die;
    if (dice) {
      printf("%s%ld", separator, die);
      separator = " ";
    }
  }
  if (!dice)
    printf("%s%ld", separator, sum);
  else if (sum_too)
    printf(" (%ld)", sum);
  putchar('\n');
}

int main(int argc, char **argv)
{
  struct quillet_args_info args;
  unsigned long state;
  unsigned int i;

  /* The three calls a translated program makes before it parses: the
     locale of the environment, where the catalogues of its domain are,
     and that domain as the program's own. */
  setlocale(LC_ALL, "");
#if defined ENABLE_NLS && ENABLE_NLS
  bindtextdomain("dice", LOCALEDIR);
  textdomain("dice");
#endif

  cmdline_parser(argc, argv, &args);
  state = (unsigned long) (args.seed_given ? args.seed_arg : (long) time(NULL));
  /* xorshift never leaves 0. */
  state = (state & 0xffffffffUL) ? state & 0xffffffffUL : 1;

  if (args.player_given == 0)
    roll(&args, NULL, &state);
  for (i = 0; i < args.player_given; ++i)
    roll(&args, args.player_arg[i], &state);
  cmdline_parser_free(&args);
  return EXIT_SUCCESS;
}
