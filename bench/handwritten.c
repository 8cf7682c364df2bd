/* Hand-written parser of the options in bench.qsp; see handwritten.h.

   Built with HW_NO_ORIG, it keeps only the values and leaves every field of
   the argument texts null: the benchmark measures that too, to show what
   keeping the texts as typed costs. */
#include "handwritten.h"

#include <getopt.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The index of an entry is what match_value returns. For checksum and color that index is cast to
   the enum, so these two tables must keep the order of enum hw_checksum and enum hw_color. The
   final 0 ends the search loop. */
static const char *const format_values[] = { "tar", "zip", "cpio", "pax", 0 };
static const char *const checksum_values[] = { "none", "crc32", "md5", "sha1",
                                               "sha256", 0 };
static const char *const color_values[] = { "never", "auto", "always", 0 };

/* Long-only options get codes above any character. */
enum { OPT_DRY_RUN = 256, OPT_LABEL, OPT_TIMEOUT, OPT_COLOR };

/* With a null flag field, getopt_long returns the last column, so a long option and its short form
   reach the same case in handle. The all-zero row marks the end of the table. */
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
  { "format",     required_argument, 0, 'f' },
  { "checksum",   required_argument, 0, 'c' },
  { "color",      required_argument, 0, OPT_COLOR },
  { "exclude",    required_argument, 0, 'x' },
  { "tag",        required_argument, 0, 'T' },
  { "port",       required_argument, 0, 'p' },
  { "gzip",       no_argument,       0, 'z' },
  { "bzip2",      no_argument,       0, 'J' },
  { "xz",         no_argument,       0, 'X' },
  { 0, 0, 0, 0 }
};

/* A colon after a letter means the option takes an argument; this has to agree with long_options,
   since handle uses optarg without checking it for null. */
static const char short_options[] = "hVvqi:o:j:l:b:r:t:f:c:x:T:p:zJX";

/* Prefix of the messages, shared by the helpers. hw_parse sets it before init, whose allocations
   may already need it. */
static const char *prog;

/* Ends the program when memory runs out, so callers use the result without a null check. */
static void *xmalloc(size_t n)
{
  void *p = malloc(n);
  if (!p) {
    fprintf(stderr, "%s: out of memory\n", prog);
    exit(EXIT_FAILURE);
  }
  return p;
}

/* A null old pointer acts as a plain allocation, which is how the lists get their first block. */
static void *xrealloc(void *old, size_t n)
{
  void *p = realloc(old, n);
  if (!p) {
    fprintf(stderr, "%s: out of memory\n", prog);
    exit(EXIT_FAILURE);
  }
  return p;
}

static char *xstrdup(const char *s)
{
  size_t n = strlen(s) + 1;
  return memcpy(xmalloc(n), s, n);
}

/* Replaces the string at *field by a copy of s. */
static void set_string(char **field, const char *s)
{
  /* Releases the default or earlier value; on a field still null this does nothing. Because the
     old string goes first, s must not point into it. */
  free(*field);
  *field = xstrdup(s);
}

#ifdef HW_NO_ORIG
/* An expression rather than nothing, so that each use remains a valid statement and the field
   keeps the null that init gave it. */
#define keep_orig(field, text) ((void)0)
#else
#define keep_orig(field, text) set_string(field, text)
#endif

/* Index of the entry of values that text selects: an exact match, or else
   the only entry that text is a prefix of.  -1 when none, -2 when text is a
   prefix of several. */
static int match_value(const char *text, const char *const values[])
{
  /* Comparing only this many characters makes the test below a prefix test. An empty text is thus
     a prefix of every entry and comes out as ambiguous in the tables here. */
  size_t len = strlen(text);
  int found = -1;
  int i;
  for (i = 0; values[i]; ++i) {
    if (strncmp(values[i], text, len) != 0)
      continue;
    /* The entry ends where text does, so it matches exactly and wins even if other entries matched
       as prefixes before it. */
    if (values[i][len] == '\0')
      return i;
    /* The first prefix match stores its index, a second one turns it into -2, and later ones leave
       it there. "sha2" gives 4 (sha256), while "sha" fits sha1 and sha256 and gives -2. */
    found = found == -1 ? i : -2;
  }
  return found;
}

/* Checks text against values, reporting a failure for option name. */
static int choose(const char *text, const char *const values[],
                  const char *name)
{
  int i = match_value(text, values);
  if (i < 0)
    fprintf(stderr, "%s: %s argument, \"%s\", for option `--%s'\n", prog,
            i == -2 ? "ambiguous" : "invalid", text, name);
  return i;
}

/* Base 0 lets the prefix pick the base: "0x100" is 256 and "010" is 8. Characters left over after
   the number, as in "12k", make it fail with a message; *value has been written by then. */
static int to_long(const char *text, long *value)
{
  char *end;
  *value = strtol(text, &end, 0);
  if (*end != '\0') {
    fprintf(stderr, "%s: invalid numeric value: %s\n", prog, text);
    return -1;
  }
  return 0;
}

static int to_double(const char *text, double *value)
{
  char *end;
  *value = strtod(text, &end);
  if (*end != '\0') {
    fprintf(stderr, "%s: invalid numeric value: %s\n", prog, text);
    return -1;
  }
  return 0;
}

/* Copies the next value of a comma-separated list starting at *text and
   moves *text past it and its comma (to null after the last value).  A
   backslash before a comma makes the comma part of the value; a trailing
   comma ends the list. */
static char *next_value(const char **text)
{
  const char *start = *text;
  const char *p = start;
  size_t escaped = 0;
  char *value, *out;

  /* The test for p == start keeps p[-1] from reaching before this value, so a comma in first place
     ends an empty value. */
  while (*p && !(*p == ',' && (p == start || p[-1] != '\\'))) {
    if (*p == ',')
      ++escaped;
    ++p;
  }
  /* Each escaped comma loses its backslash in the copy. For "release\,final" 14 characters are
     scanned and 1 is escaped, so 14 bytes hold the 13 that remain and the terminator. */
  value = out = xmalloc((size_t)(p - start) - escaped + 1);
  for (; start < p; ++start)
    if (!(*start == '\\' && start[1] == ','))
      *out++ = *start;
  *out = '\0';
  *text = *p == ',' && p[1] ? p + 1 : 0;
  return value;
}

/* Makes room for one more element; called before each store. The capacity goes 8, 16, 32 and so
   on, and val and orig grow together so that one index fits both. */
static void grow_strings(struct hw_strings *list)
{
  if (list->n < list->cap)
    return;
  list->cap = list->cap ? 2 * list->cap : 8;
  list->val = xrealloc(list->val, list->cap * sizeof *list->val);
#ifndef HW_NO_ORIG
  list->orig = xrealloc(list->orig, list->cap * sizeof *list->orig);
#endif
}

static void grow_ints(struct hw_ints *list)
{
  if (list->n < list->cap)
    return;
  list->cap = list->cap ? 2 * list->cap : 8;
  list->val = xrealloc(list->val, list->cap * sizeof *list->val);
#ifndef HW_NO_ORIG
  list->orig = xrealloc(list->orig, list->cap * sizeof *list->orig);
#endif
}

/* Splits one argument into its values and appends them, so a single occurrence can add several
   elements. */
static void add_strings(struct hw_strings *list, const char *text)
{
  while (text) {
    char *value = next_value(&text);
    grow_strings(list);
#ifdef HW_NO_ORIG
    list->val[list->n] = value;
#else
    /* The list owns two separate copies, because free_strings frees val[i] and orig[i] each on its
       own. */
    list->orig[list->n] = value;
    list->val[list->n] = xstrdup(value);
#endif
    /* Counted only once the slot is filled, since the freeing loops go up to n. */
    ++list->n;
  }
}

/* "8000,9000,0x100" appends 8000, 9000 and 256. At a bad number it stops with -1; the values
   before it stay in the list until hw_free. */
static int add_ints(struct hw_ints *list, const char *text)
{
  while (text) {
    char *value = next_value(&text);
    long number;
    if (to_long(value, &number) != 0) {
      /* This text has not been stored in the list yet, so hw_free could not reach it. */
      free(value);
      return -1;
    }
    grow_ints(list);
#ifdef HW_NO_ORIG
    free(value);
#else
    list->orig[list->n] = value;
#endif
    list->val[list->n] = (int)number;
    ++list->n;
  }
  return 0;
}

/* Overwrites *args without freeing anything, so a structure used before must go through hw_free
   first. The zeroed pointers are what set_string, the grow functions and hw_free rely on. */
static void init(struct hw_args *args)
{
  memset(args, 0, sizeof *args);
  /* String defaults are heap copies because set_string and hw_free free them. Defaults leave the
     given counters at 0, so they differ from values that were typed. */
  args->output = xstrdup("out.pack");
  args->jobs = 1;
  args->level = 6;
  args->ratio = 0.5;
  args->format = xstrdup("tar");
  args->checksum = HW_SUM_CRC32;
  args->color = HW_COLOR_AUTO;
}

static void print_help(void)
{
  printf("bench 1.0\n\nPack files into an archive (a benchmark of "
         "command-line parsing)\n\nUsage: bench [OPTIONS]...\n\n"
         "  -i, --input=FILE  file that lists the files to pack\n"
         "  (see bench.qsp for the others)\n");
}

/* Stores one occurrence of the option with code c and argument arg; 0 on
   success, -1 after a message. */
static int handle(struct hw_args *args, int c, const char *arg)
{
  long number;
  int i;

  switch (c) {
  case 'v': args->verbose = 1; return 0;
  case 'q': args->quiet = 1; return 0;
  case OPT_DRY_RUN: args->dry_run = 1; return 0;
  case 'i':
    set_string(&args->input, arg);
    keep_orig(&args->input_orig, arg);
    return 0;
  case 'o':
    set_string(&args->output, arg);
    keep_orig(&args->output_orig, arg);
    return 0;
  case OPT_LABEL:
    set_string(&args->label, arg);
    keep_orig(&args->label_orig, arg);
    return 0;
  case 'j':
    /* The numeric options keep the text before converting it, so it is there even if the number is
       refused; the options with a fixed set of values keep it only after a match. */
    keep_orig(&args->jobs_orig, arg);
    if (to_long(arg, &number) != 0)
      return -1;
    args->jobs = (int)number;
    return 0;
  case 'l':
    keep_orig(&args->level_orig, arg);
    if (to_long(arg, &number) != 0)
      return -1;
    args->level = (int)number;
    return 0;
  case 'b':
    keep_orig(&args->block_size_orig, arg);
    if (to_long(arg, &args->block_size) != 0)
      return -1;
    return 0;
  case OPT_TIMEOUT:
    keep_orig(&args->timeout_orig, arg);
    if (to_long(arg, &number) != 0)
      return -1;
    args->timeout = (int)number;
    return 0;
  case 'r':
    keep_orig(&args->ratio_orig, arg);
    if (to_double(arg, &args->ratio) != 0)
      return -1;
    return 0;
  case 't':
    keep_orig(&args->threshold_orig, arg);
    if (to_double(arg, &args->threshold) != 0)
      return -1;
    return 0;
  case 'f':
    if ((i = choose(arg, format_values, "format")) < 0)
      return -1;
    /* Stores the full table entry, not what was typed: "-f cp" gives format "cpio" and format_orig
       "cp". */
    set_string(&args->format, format_values[i]);
    keep_orig(&args->format_orig, arg);
    return 0;
  case 'c':
    if ((i = choose(arg, checksum_values, "checksum")) < 0)
      return -1;
    args->checksum = (enum hw_checksum)i;
    keep_orig(&args->checksum_orig, arg);
    return 0;
  case OPT_COLOR:
    if ((i = choose(arg, color_values, "color")) < 0)
      return -1;
    args->color = (enum hw_color)i;
    keep_orig(&args->color_orig, arg);
    return 0;
  case 'x': add_strings(&args->exclude, arg); return 0;
  case 'T': add_strings(&args->tag, arg); return 0;
  case 'p': return add_ints(&args->port, arg);
  /* A later compressor option overwrites an earlier one here; hw_parse refuses the combination
     after the loop. */
  case 'z': args->compressor = HW_COMP_GZIP; return 0;
  case 'J': args->compressor = HW_COMP_BZIP2; return 0;
  case 'X': args->compressor = HW_COMP_XZ; return 0;
  case 'h':
    print_help();
    hw_free(args);
    exit(EXIT_SUCCESS);
  case 'V':
    printf("bench 1.0\n");
    hw_free(args);
    exit(EXIT_SUCCESS);
  default:                      /* getopt_long has said what is wrong */
    return -1;
  }
}

/* Option of each code that getopt_long returns, plus one (0: none). */
static const unsigned char option_of_code[OPT_COLOR + 1] = {
  ['v'] = HW_VERBOSE + 1, ['q'] = HW_QUIET + 1, [OPT_DRY_RUN] = HW_DRY_RUN + 1,
  ['i'] = HW_INPUT + 1, ['o'] = HW_OUTPUT + 1, [OPT_LABEL] = HW_LABEL + 1,
  ['j'] = HW_JOBS + 1, ['l'] = HW_LEVEL + 1, ['b'] = HW_BLOCK_SIZE + 1,
  [OPT_TIMEOUT] = HW_TIMEOUT + 1, ['r'] = HW_RATIO + 1,
  ['t'] = HW_THRESHOLD + 1, ['f'] = HW_FORMAT + 1, ['c'] = HW_CHECKSUM + 1,
  [OPT_COLOR] = HW_COLOR + 1, ['x'] = HW_EXCLUDE + 1, ['T'] = HW_TAG + 1,
  ['p'] = HW_PORT + 1, ['z'] = HW_GZIP + 1, ['J'] = HW_BZIP2 + 1,
  ['X'] = HW_XZ + 1
};

/* Indexed by enum hw_option, so the order must be the same. */
static const char *const option_names[HW_OPTION_COUNT] = {
  "verbose", "quiet", "dry-run", "input", "output", "label", "jobs", "level",
  "block-size", "timeout", "ratio", "threshold", "format", "checksum",
  "color", "exclude", "tag", "port", "gzip", "bzip2", "xz"
};

static int is_multiple(int option)
{
  return option == HW_EXCLUDE || option == HW_TAG || option == HW_PORT;
}

int hw_parse(int argc, char **argv, struct hw_args *args)
{
  int c, failed = 0;
  unsigned compressors;

  prog = argv[0];
  init(args);
  optind = 0;                   /* a fresh scan on every call */
  opterr = 1;
  while ((c = getopt_long(argc, argv, short_options, long_options, 0)) != -1) {
    /* Codes without an entry in the table, such as 'h' or '?', hold 0 there and become -1, which
       skips the counting. The range test keeps the index inside the table. The counter is tested
       before it rises, so the first occurrence passes. */
    int option = c >= 0 && c <= OPT_COLOR ? option_of_code[c] - 1 : -1;
    /* A single option given twice is refused before its value is looked
       at. */
    if (option >= 0 && args->given[option]++ && !is_multiple(option)) {
      fprintf(stderr, "%s: `--%s' option given more than once\n", prog,
              option_names[option]);
      return 1;
    }
    if (handle(args, c, optarg) != 0)
      return 1;
  }

  /* Repeats were refused in the loop, so each counter is 0 or 1 and the sum is the number of
     different compressors: -z with -J gives 2. */
  compressors = args->given[HW_GZIP] + args->given[HW_BZIP2]
                + args->given[HW_XZ];
  if (compressors > 1) {
    fprintf(stderr, "%s: %u options of group compressor were given. "
            "At most one is required.\n", prog, compressors);
    failed = 1;
  }
  /* Checked even after a compressor conflict, so one run can report both problems. */
  if (!args->given[HW_INPUT]) {
    fprintf(stderr, "%s: `--input' (`-i') option required\n", prog);
    failed = 1;
  }
  return failed;
}

static void free_strings(struct hw_strings *list)
{
  unsigned i;
  for (i = 0; i < list->n; ++i) {
    free(list->val[i]);
    if (list->orig)
      free(list->orig[i]);
  }
  free(list->val);
  free(list->orig);
}

void hw_free(struct hw_args *args)
{
  unsigned i;
  /* Addresses of all the single strings the structure owns. A new char * field has to be added
     here, or its text is never freed. */
  char **strings[] = {
    &args->input, &args->output, &args->label, &args->format,
    &args->input_orig, &args->output_orig, &args->label_orig,
    &args->jobs_orig, &args->level_orig, &args->block_size_orig,
    &args->timeout_orig, &args->ratio_orig, &args->threshold_orig,
    &args->format_orig, &args->checksum_orig, &args->color_orig
  };
  for (i = 0; i < sizeof strings / sizeof strings[0]; ++i) {
    /* Clearing each pointer after freeing it, like the memsets below for the lists, makes a second
       hw_free on the same structure harmless. Numbers and given counters keep their values. */
    free(*strings[i]);
    *strings[i] = 0;
  }
  free_strings(&args->exclude);
  free_strings(&args->tag);
  /* orig is null when no port was stored or when HW_NO_ORIG is defined; then there are no texts to
     free. */
  for (i = 0; i < args->port.n && args->port.orig; ++i)
    free(args->port.orig[i]);
  free(args->port.val);
  free(args->port.orig);
  memset(&args->exclude, 0, sizeof args->exclude);
  memset(&args->tag, 0, sizeof args->tag);
  memset(&args->port, 0, sizeof args->port);
}
