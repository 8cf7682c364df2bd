/* A minimal getopt_long parser of the options in bench.qsp: for each option
   it keeps how often it was given and a pointer to its argument as typed
   (every argument, in order, for an option that may be given several
   times), and nothing else: no conversion, no copy, no check.  It is the
   floor under the other parsers, what getopt_long and storing a pointer
   cost. */
#ifndef BENCH_MINIMAL_H
#define BENCH_MINIMAL_H

#include "handwritten.h"

struct min_list {
  char **val;
  unsigned n, cap;
};

/* The options that may be given several times, in the order of enum
   hw_option, from HW_EXCLUDE on. */
#define MIN_LIST_COUNT (HW_DEFINE - HW_EXCLUDE + 1)

struct min_args {
  unsigned given[HW_OPTION_COUNT];
  char *text[HW_OPTION_COUNT];          /* of the options given once */
  struct min_list list[MIN_LIST_COUNT]; /* of the others */
};

/* Initialises *args and parses the command line into it.  Returns 0, or 1
   for an option that getopt_long refuses (it says why) and for help and
   version, which this parser does not give. */
int min_parse(int argc, char **argv, struct min_args *args);

/* Releases what *args owns (the arrays of the lists, not the texts). */
void min_free(struct min_args *args);

#endif
