/* The interface that the differential test of the embedded scanner drives:
   each scanner side (the embedded text, the C library) translates the
   neutral long-option table into its own struct option and exposes one scan
   step through the same functions.  */
#ifndef GETOPT_DIFF_SCAN_H
#define GETOPT_DIFF_SCAN_H

/* One long option; the terminating entry has a null name.  */
struct diff_longopt
{
  const char *name;
  int has_arg;  /* 0 none, 1 required, 2 optional */
  int use_flag; /* store val through the flag pointer given to start */
  int val;
};

/* What the caller sees after a step.  */
struct scan_view
{
  char *optarg;
  int optind;
  int optopt;
};

/* Each side defines <prefix>_start, <prefix>_restart and <prefix>_step.
   start begins a new scan (index 0) with the given opterr and long options
   (null: none), whose flag entries point at *flag; restart sets the index
   alone, as a parse of the rest of the vector does before its first call;
   step runs the scanner once.  */
#define SCAN_SIDE(prefix)                                                    \
  void prefix##_start (int opterr, const struct diff_longopt *longopts,      \
                       int *flag);                                           \
  void prefix##_restart (int index);                                         \
  int prefix##_step (int argc, char **argv, const char *optstring,           \
                     int *longind, struct scan_view *view)

SCAN_SIDE (libc);
SCAN_SIDE (embedded_a);
SCAN_SIDE (embedded_b);

#define DIFF_MAX_LONGOPTS 16

#endif
