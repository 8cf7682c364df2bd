/* A hand-written parser of the options in bench.qsp, the yardstick the
   generated parser is measured against.  It fills a structure that holds the
   same information as the generated one (each value, the argument text as
   typed, the number of occurrences) and makes the same checks.  It reads the
   command line with getopt_long, or (built with HW_ARGP) with the C
   library's argp, storing and checking each option the same way. */
#ifndef BENCH_HANDWRITTEN_H
#define BENCH_HANDWRITTEN_H

enum hw_checksum { HW_SUM_NONE, HW_SUM_CRC32, HW_SUM_MD5, HW_SUM_SHA1,
                   HW_SUM_SHA256 };
enum hw_color { HW_COLOR_NEVER, HW_COLOR_AUTO, HW_COLOR_ALWAYS };
enum hw_mode { HW_MODE_FAST, HW_MODE_SMALL, HW_MODE_SAFE };
enum hw_compressor { HW_COMP_NONE, HW_COMP_GZIP, HW_COMP_BZIP2, HW_COMP_XZ };

/* Values of an option that may be given several times, in command-line
   order; orig[i] is the text that gave value i. */
struct hw_strings {
  char **val;
  char **orig;
  unsigned n, cap;
};

struct hw_ints {
  int *val;
  char **orig;
  unsigned n, cap;
};

/* One counter per option, indexed by these. */
enum hw_option {
  HW_VERBOSE, HW_QUIET, HW_DRY_RUN, HW_INPUT, HW_OUTPUT, HW_LABEL,
  HW_JOBS, HW_LEVEL, HW_BLOCK_SIZE, HW_TIMEOUT, HW_RATIO, HW_THRESHOLD,
  HW_MODE, HW_FORMAT, HW_CHECKSUM, HW_COLOR, HW_EXCLUDE, HW_TAG, HW_PORT,
  HW_INCLUDE, HW_DEFINE, HW_GZIP, HW_BZIP2, HW_XZ,
  HW_OPTION_COUNT
};

struct hw_args {
  int verbose, quiet, dry_run;
  char *input, *output, *label;
  int jobs, level;
  long block_size;
  int timeout;
  double ratio, threshold;
  enum hw_mode mode;
  char *format;                 /* the full accepted value */
  enum hw_checksum checksum;
  enum hw_color color;
  struct hw_strings exclude, tag;
  struct hw_ints port;
  struct hw_strings include, define;
  enum hw_compressor compressor;
  /* text as typed, for the options that take a single argument */
  char *input_orig, *output_orig, *label_orig, *jobs_orig, *level_orig,
       *block_size_orig, *timeout_orig, *ratio_orig, *threshold_orig,
       *mode_orig, *format_orig, *checksum_orig, *color_orig;
  unsigned given[HW_OPTION_COUNT];
};

/* Initialises *args, parses the command line into it and checks it.
   Returns 0 on success; on failure prints the reasons on standard error and
   returns 1 (*args then still has to be freed). */
int hw_parse(int argc, char **argv, struct hw_args *args);

/* Releases everything *args owns. */
void hw_free(struct hw_args *args);

#endif
