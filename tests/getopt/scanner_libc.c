/* The reference side: the C library's getopt_long.  */
#include <getopt.h>
#include <stddef.h>

#include "scan.h"

/* One slot more than DIFF_MAX_LONGOPTS, for the entry with the null name that ends the table.
   libc_start copies without a bound, so a caller may pass at most 16 named options. */
static struct option table[DIFF_MAX_LONGOPTS + 1];
static int have_table;

void
libc_start (int opterr_value, const struct diff_longopt *longopts, int *flag)
{
  int i;

  have_table = longopts != NULL;
  for (i = 0; longopts != NULL && longopts[i].name != NULL; i++)
    {
      table[i].name = longopts[i].name;
      table[i].has_arg = longopts[i].has_arg;
      table[i].flag = longopts[i].use_flag ? flag : NULL;
      table[i].val = longopts[i].val;
    }
  table[i].name = NULL;
  optarg = NULL;
  /* Zero rather than 1 makes glibc set up its hidden scan state afresh, so a scan abandoned inside
     a cluster of short options cannot carry over into the next. */
  optind = 0;
  opterr = opterr_value;
  optopt = '?';
}

void
libc_restart (int index)
{
  optind = index;
}

int
libc_step (int argc, char **argv, const char *optstring, int *longind,
           struct scan_view *view)
{
  int c = getopt_long (argc, argv, optstring, have_table ? table : NULL,
                       longind);
  view->optarg = optarg;
  view->optind = optind;
  view->optopt = optopt;
  return c;
}
