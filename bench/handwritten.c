/* Hand-written parser of the options in bench.qsp; see handwritten.h.

   Built with HW_NO_ORIG, it keeps only the values and leaves every field of
   the argument texts null: the benchmark measures that too, to show what
   keeping the texts as typed costs.  Built with HW_ARGP, it reads the
   command line with argp_parse instead of getopt_long; everything that
   stores and checks an option is the same code in both, so that the two
   differ only by the way the C library scans the command line. */
#include "handwritten.h"
#include "options.h"

#ifdef HW_ARGP
#include <argp.h>
#include <errno.h>
#endif
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char *const format_values[] = { "tar", "zip", "cpio", "pax", 0 };
static const char *const checksum_values[] = { "none", "crc32", "md5", "sha1",
                                               "sha256", 0 };
static const char *const color_values[] = { "never", "auto", "always", 0 };
static const char *const mode_values[] = { "fast", "small", "safe", 0 };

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

static void init(struct hw_args *args)
{
  memset(args, 0, sizeof *args);
  args->output = xstrdup("out.pack");
  args->jobs = 1;
  args->level = 6;
  args->ratio = 0.5;
  args->format = xstrdup("tar");
  args->checksum = HW_SUM_CRC32;
  args->color = HW_COLOR_AUTO;
  args->mode = HW_MODE_SAFE;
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
  case OPT_MODE:
    if ((i = choose(arg, mode_values, "mode")) < 0)
      return -1;
    args->mode = (enum hw_mode)i;
    keep_orig(&args->mode_orig, arg);
    return 0;
  case 'f':
    if ((i = choose(arg, format_values, "format")) < 0)
      return -1;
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
  case 'I': add_strings(&args->include, arg); return 0;
  case 'D': add_strings(&args->define, arg); return 0;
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

/* Stores one occurrence as handle does, after refusing a single option
   given twice (before its value is looked at). */
static int take(struct hw_args *args, int c, const char *arg)
{
  int option = OPTION_OF_CODE(c);
  if (option >= 0 && args->given[option]++ && !IS_MULTIPLE(option)) {
    fprintf(stderr, "%s: `--%s' option given more than once\n", prog,
            option_names[option]);
    return -1;
  }
  return handle(args, c, arg);
}

/* The checks of the whole command line, once it is read. */
static int check_all(const struct hw_args *args)
{
  int failed = 0;
  unsigned compressors = args->given[HW_GZIP] + args->given[HW_BZIP2]
                         + args->given[HW_XZ];
  if (compressors > 1) {
    fprintf(stderr, "%s: %u options of group compressor were given. "
            "At most one is required.\n", prog, compressors);
    failed = 1;
  }
  if (!args->given[HW_INPUT]) {
    fprintf(stderr, "%s: `--input' (`-i') option required\n", prog);
    failed = 1;
  }
  return failed;
}

#ifndef HW_ARGP

int hw_parse(int argc, char **argv, struct hw_args *args)
{
  int c;

  prog = argv[0];
  init(args);
  optind = 0;                   /* a fresh scan on every call */
  opterr = 1;
  while ((c = getopt_long(argc, argv, short_options, long_options, 0)) != -1)
    if (take(args, c, optarg) != 0)
      return 1;
  return check_all(args);
}

#else

/* The options of long_options, in the same order (argp gives no short
   option to a key above any character, and takes an argument where the
   name of one is given).  The help is handle's, so the texts are left
   out. */
static const struct argp_option argp_options[] = {
  { "help",       'h',         0,         0, 0, 0 },
  { "version",    'V',         0,         0, 0, 0 },
  { "verbose",    'v',         0,         0, 0, 0 },
  { "quiet",      'q',         0,         0, 0, 0 },
  { "dry-run",    OPT_DRY_RUN, 0,         0, 0, 0 },
  { "input",      'i',         "FILE",    0, 0, 0 },
  { "output",     'o',         "FILE",    0, 0, 0 },
  { "label",      OPT_LABEL,   "STRING",  0, 0, 0 },
  { "jobs",       'j',         "INT",     0, 0, 0 },
  { "level",      'l',         "INT",     0, 0, 0 },
  { "block-size", 'b',         "LONG",    0, 0, 0 },
  { "timeout",    OPT_TIMEOUT, "INT",     0, 0, 0 },
  { "ratio",      'r',         "DOUBLE",  0, 0, 0 },
  { "threshold",  't',         "DOUBLE",  0, 0, 0 },
  { "mode",       OPT_MODE,    "ENUM",    0, 0, 0 },
  { "format",     'f',         "STRING",  0, 0, 0 },
  { "checksum",   'c',         "ENUM",    0, 0, 0 },
  { "color",      OPT_COLOR,   "ENUM",    0, 0, 0 },
  { "exclude",    'x',         "PATTERN", 0, 0, 0 },
  { "tag",        'T',         "STRING",  0, 0, 0 },
  { "port",       'p',         "INT",     0, 0, 0 },
  { "include",    'I',         "DIR",     0, 0, 0 },
  { "define",     'D',         "NAME=V",  0, 0, 0 },
  { "gzip",       'z',         0,         0, 0, 0 },
  { "bzip2",      'J',         0,         0, 0, 0 },
  { "xz",         'X',         0,         0, 0, 0 },
  { 0, 0, 0, 0, 0, 0 }
};

static error_t parse_option(int key, char *arg, struct argp_state *state)
{
  if (OPTION_OF_CODE(key) >= 0 || key == 'h' || key == 'V')
    return take(state->input, key, arg) == 0 ? 0 : EINVAL;
  /* Operands are left alone, as getopt_long leaves them. */
  return key == ARGP_KEY_ARG ? 0 : ARGP_ERR_UNKNOWN;
}

int hw_parse(int argc, char **argv, struct hw_args *args)
{
  /* Help and version are options of their own, as in the other parsers. */
  static const struct argp parser = { argp_options, parse_option, 0, 0, 0, 0,
                                      0 };
  prog = argv[0];
  init(args);
  argp_err_exit_status = EXIT_FAILURE;  /* argp exits on what getopt refuses */
  if (argp_parse(&parser, argc, argv, ARGP_NO_HELP, 0, args) != 0)
    return 1;
  return check_all(args);
}

#endif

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
  char **strings[] = {
    &args->input, &args->output, &args->label, &args->format,
    &args->input_orig, &args->output_orig, &args->label_orig,
    &args->jobs_orig, &args->level_orig, &args->block_size_orig,
    &args->timeout_orig, &args->ratio_orig, &args->threshold_orig,
    &args->mode_orig, &args->format_orig, &args->checksum_orig, &args->color_orig
  };
  for (i = 0; i < sizeof strings / sizeof strings[0]; ++i) {
    free(*strings[i]);
    *strings[i] = 0;
  }
  free_strings(&args->exclude);
  free_strings(&args->tag);
  free_strings(&args->include);
  free_strings(&args->define);
  for (i = 0; i < args->port.n && args->port.orig; ++i)
    free(args->port.orig[i]);
  free(args->port.val);
  free(args->port.orig);
  memset(&args->exclude, 0, sizeof args->exclude);
  memset(&args->tag, 0, sizeof args->tag);
  memset(&args->port, 0, sizeof args->port);
  memset(&args->include, 0, sizeof args->include);
  memset(&args->define, 0, sizeof args->define);
}
