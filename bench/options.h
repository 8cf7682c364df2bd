/* The options of bench.qsp as the hand-written parsers see them: the code
   getopt_long (or argp) returns for each, its getopt_long tables, its index
   in struct hw_args's counters and its long name.  Shared by handwritten.c
   and minimal.c so that getopt_long does the same work in both; the order is
   that of the generated parser's tables. */
#ifndef BENCH_OPTIONS_H
#define BENCH_OPTIONS_H

#include "handwritten.h"

#include <getopt.h>

/* Long-only options get codes above any character. */
enum { OPT_DRY_RUN = 256, OPT_LABEL, OPT_TIMEOUT, OPT_MODE, OPT_COLOR,
       OPT_LAST = OPT_COLOR };

static const struct option long_options[] = {
  { "help",       no_argument,       0, 'h' },
  { "version",    no_argument,       0, 'V' },
  { "verbose",    no_argument,       0, 'v' },
  { "quiet",      no_argument,       0, 'q' },
  { "dry-run",    no_argument,       0, OPT_DRY_RUN },
  { "input",      required_argument, 0, 'i' },
  { "output",     required_argument, 0, 'o' },
  { "label",      required_argument, 0, OPT_LABEL },
  { "jobs",       required_argument, 0, 'j' },
  { "level",      required_argument, 0, 'l' },
  { "block-size", required_argument, 0, 'b' },
  { "timeout",    required_argument, 0, OPT_TIMEOUT },
  { "ratio",      required_argument, 0, 'r' },
  { "threshold",  required_argument, 0, 't' },
  { "mode",       required_argument, 0, OPT_MODE },
  { "format",     required_argument, 0, 'f' },
  { "checksum",   required_argument, 0, 'c' },
  { "color",      required_argument, 0, OPT_COLOR },
  { "exclude",    required_argument, 0, 'x' },
  { "tag",        required_argument, 0, 'T' },
  { "port",       required_argument, 0, 'p' },
  { "include",    required_argument, 0, 'I' },
  { "define",     required_argument, 0, 'D' },
  { "gzip",       no_argument,       0, 'z' },
  { "bzip2",      no_argument,       0, 'J' },
  { "xz",         no_argument,       0, 'X' },
  { 0, 0, 0, 0 }
};

static const char short_options[] = "hVvqi:o:j:l:b:r:t:f:c:x:T:p:I:D:zJX";

/* Option of each code, plus one (0: none, as for help and version). */
static const unsigned char option_of_code[OPT_LAST + 1] = {
  ['v'] = HW_VERBOSE + 1, ['q'] = HW_QUIET + 1, [OPT_DRY_RUN] = HW_DRY_RUN + 1,
  ['i'] = HW_INPUT + 1, ['o'] = HW_OUTPUT + 1, [OPT_LABEL] = HW_LABEL + 1,
  ['j'] = HW_JOBS + 1, ['l'] = HW_LEVEL + 1, ['b'] = HW_BLOCK_SIZE + 1,
  [OPT_TIMEOUT] = HW_TIMEOUT + 1, ['r'] = HW_RATIO + 1,
  ['t'] = HW_THRESHOLD + 1, [OPT_MODE] = HW_MODE + 1, ['f'] = HW_FORMAT + 1,
  ['c'] = HW_CHECKSUM + 1, [OPT_COLOR] = HW_COLOR + 1, ['x'] = HW_EXCLUDE + 1,
  ['T'] = HW_TAG + 1, ['p'] = HW_PORT + 1, ['I'] = HW_INCLUDE + 1,
  ['D'] = HW_DEFINE + 1, ['z'] = HW_GZIP + 1, ['J'] = HW_BZIP2 + 1,
  ['X'] = HW_XZ + 1
};

/* The option that code c stands for, -1 for none. */
#define OPTION_OF_CODE(c) \
  ((c) >= 0 && (c) <= OPT_LAST ? option_of_code[c] - 1 : -1)

static const char *const option_names[HW_OPTION_COUNT] = {
  "verbose", "quiet", "dry-run", "input", "output", "label", "jobs", "level",
  "block-size", "timeout", "ratio", "threshold", "mode", "format", "checksum",
  "color", "exclude", "tag", "port", "include", "define", "gzip", "bzip2",
  "xz"
};

#define IS_MULTIPLE(option) \
  ((option) == HW_EXCLUDE || (option) == HW_TAG || (option) == HW_PORT \
   || (option) == HW_INCLUDE || (option) == HW_DEFINE)

/* Whether the option takes no argument. */
#define IS_FLAG(option) \
  ((option) <= HW_DRY_RUN || (option) >= HW_GZIP)

#endif
