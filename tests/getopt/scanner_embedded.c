/* The side under test: the embedded scanner, placed the way a generated
   source places it (after the generated source's includes) and called the
   way the generated parse function calls it, through locals that are copied
   into the custom_ variables before each call and back after it.  Compiled
   once per SCAN_PREFIX, so two copies of the text share one program.  */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifndef FIX_UNUSED
#define FIX_UNUSED(X) (void) (X) /* avoid warnings for unused params */
#endif

#include "custom_getopt_text.h"

#include "scan.h"

#define SCAN_JOIN2(a, b) a##b
#define SCAN_JOIN(a, b) SCAN_JOIN2 (a, b)

static struct option table[DIFF_MAX_LONGOPTS + 1];
static int have_table;

/* The parse function's locals, kept for the length of one scan.  */
static char *optarg;
static int optind;
static int opterr;
static int optopt;

void SCAN_JOIN (SCAN_PREFIX, _start) (int opterr_value,
                                      const struct diff_longopt *longopts,
                                      int *flag)
{
  int i;

  have_table = longopts != 0;
  for (i = 0; longopts != 0 && longopts[i].name != 0; i++)
    {
      table[i].name = longopts[i].name;
      table[i].has_arg = longopts[i].has_arg;
      table[i].flag = longopts[i].use_flag ? flag : 0;
      table[i].val = longopts[i].val;
    }
  table[i].name = 0;
  optarg = 0;
  optind = 0;
  opterr = opterr_value;
  optopt = '?';
}

void SCAN_JOIN (SCAN_PREFIX, _restart) (int index)
{
  optind = index;
}

int SCAN_JOIN (SCAN_PREFIX, _step) (int argc, char **argv,
                                    const char *optstring, int *longind,
                                    struct scan_view *view)
{
  int c;

  custom_optarg = optarg;
  custom_optind = optind;
  custom_opterr = opterr;
  custom_optopt = optopt;
  c = custom_getopt_long (argc, argv, optstring, have_table ? table : 0,
                          longind);
  optarg = custom_optarg;
  optind = custom_optind;
  opterr = custom_opterr;
  optopt = custom_optopt;

  view->optarg = optarg;
  view->optind = optind;
  view->optopt = optopt;
  return c;
}
