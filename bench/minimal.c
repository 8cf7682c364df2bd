/* The minimal parser of bench.qsp's options; see minimal.h. */
#include "minimal.h"
#include "options.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Stores the pointer itself, so text must outlive the list. Capacity goes 8, 16, 32 and so on: 100
   values end in room for 128. */
static void push(struct min_list *list, char *text)
{
  if (list->n == list->cap) {
    unsigned cap = list->cap ? 2 * list->cap : 8;
    char **val = realloc(list->val, cap * sizeof *val);
    if (!val) {
      fputs("out of memory\n", stderr);
      exit(EXIT_FAILURE);
    }
    list->val = val;
    list->cap = cap;
  }
  list->val[list->n++] = text;
}

int min_parse(int argc, char **argv, struct min_args *args)
{
  int c;

  memset(args, 0, sizeof *args);
  optind = 0;                   /* a fresh scan on every call */
  opterr = 1;
  while ((c = getopt_long(argc, argv, short_options, long_options, 0)) != -1) {
    int option = OPTION_OF_CODE(c);
    /* Catches getopt_long's '?' as well as 'h' and 'V', whose table entries are 0 and so give -1. */
    if (option < 0)
      return 1;
    ++args->given[option];
    /* The five multiple options are consecutive in the enum, so HW_TAG lands in list[1]. A
       repeated single option keeps its last text. */
    if (IS_MULTIPLE(option))
      push(&args->list[option - HW_EXCLUDE], optarg);
    else
      args->text[option] = optarg;
  }
  return 0;
}

/* The freed pointers stay in args, so call this once per min_parse. */
void min_free(struct min_args *args)
{
  int i;
  for (i = 0; i < MIN_LIST_COUNT; ++i)
    free(args->list[i].val);
}
