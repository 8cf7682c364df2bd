/* Benchmark driver: parses one of five fixed command lines a given number
   of times, initialising and freeing the result each time.  Built once per
   parser: the generated one (BENCH_GENERATED), the minimal one
   (BENCH_MINIMAL) and the hand-written one (three times: as it is, with
   HW_NO_ORIG without the argument texts, with HW_ARGP on argp).

     bench_xxx LINE COUNT [dump | time]
     bench_xxx words LINE
     bench_xxx -- ARGUMENTS...
     bench_xxx once ARGUMENTS...
     bench_xxx none ARGUMENTS...

   LINE is short, typical, long, five or huge.  Without a third argument it
   only parses (for instruction counts, where a run of COUNT 0 gives the
   start-up cost to subtract); "time" also prints the nanoseconds per parse
   measured with a monotonic clock; "dump" prints the result of one parse in
   a form that is the same for every parser, so that they can be compared
   (the value of an option without default only when it was given).
   "words" prints the arguments of a line, one a line.  The form with "--"
   parses the given arguments once and dumps them (for comparing the parsers
   on other lines, failing ones included).  "once" is a program as programs
   are: it parses its own arguments once ("once" standing for the program
   name), frees the result and exits, calling nothing of the C library
   before the parser does; "none" is the same program without the parse, the
   start-up to subtract. */
#define _POSIX_C_SOURCE 199309L

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#if defined BENCH_GENERATED
#include "bench_cmdline.h"
typedef struct quillet_args_info bench_args;
#elif defined BENCH_MINIMAL
#include "minimal.h"
#include "options.h"
typedef struct min_args bench_args;
#else
#include "handwritten.h"
typedef struct hw_args bench_args;
#endif

#define MAX_ARGS 1000

static char *line_words[MAX_ARGS + 1];
static char **line_argv = line_words;
static int line_argc;
static char storage[32768];
static size_t storage_used;

static void add(const char *text)
{
  size_t n = strlen(text) + 1;
  if (line_argc == MAX_ARGS || storage_used + n > sizeof storage) {
    fprintf(stderr, "bench: command line too long\n");
    exit(2);
  }
  line_words[line_argc++] = memcpy(storage + storage_used, text, n);
  storage_used += n;
}

static void add_all(const char *const *texts)
{
  for (; *texts; ++texts)
    add(*texts);
}

/* Two options. */
static const char *const short_line[] = { "bench", "-v", "-i", "list.txt", 0 };

/* Eleven options with values, long and short, two accepted values given as
   prefixes, one multiple option. */
static const char *const typical_line[] = {
  "bench", "-i", "files.lst", "-o", "backup.pack", "-j", "4", "--level=9",
  "-r", "0.25", "--format=zip", "-c", "md5", "--color=al", "-x", "*.o",
  "-T", "release", "-z", 0
};

/* Every single option once, then a few hundred arguments of the three
   multiple options, some holding several comma-separated values. */
static const char *const long_head[] = {
  "bench", "-v", "-q", "--dry-run", "-i", "list.txt", "-o", "archive.pack",
  "--label=nightly build", "-j", "8", "-l", "9", "-b", "65536",
  "--timeout=120", "-r", "0.75", "-t", "0.01", "-f", "cp", "-c", "sha2",
  "--color=nev", "-J", 0
};

/* Five options, as a small program is called. */
static const char *const five_line[] = {
  "bench", "-i", "in.txt", "-v", "-j", "4", "--mode", "fast", "-I", "inc", 0
};

/* 500 words: sixteen options with values (eight of them in two words),
   then 400 -I and --include values (one word each) and 38 -D NAME=V pairs,
   as a large build calls a program. */
static const char *const huge_head[] = {
  "bench", "-i", "sources.lst", "-o", "release.pack", "-j", "16", "-l", "3",
  "-b", "1048576", "-r", "0.3", "-t", "0.001", "-x", "*.tmp",
  "--label=release 2.4", "--timeout=600", "--mode=sm", "--format=cpio",
  "--checksum=sha256", "--color=never", "--tag=stable,lts", "-p8080", 0
};

static void build_line(const char *which)
{
  char text[64];
  int i;

  if (strcmp(which, "short") == 0) {
    add_all(short_line);
  } else if (strcmp(which, "typical") == 0) {
    add_all(typical_line);
  } else if (strcmp(which, "long") == 0) {
    add_all(long_head);
    for (i = 0; i < 100; ++i) {
      sprintf(text, "build/tmp%03d/*.o", i);
      add(i % 2 ? "-x" : "--exclude");
      add(text);
    }
    for (i = 0; i < 40; ++i) {
      sprintf(text, "--tag=t%d,release\\,final,v%d", i, i % 7);
      add(text);
    }
    for (i = 0; i < 30; ++i) {
      sprintf(text, "%d,%d,0x%x", 8000 + i, 9000 + i, 0x100 + i);
      add("-p");
      add(text);
    }
  } else if (strcmp(which, "five") == 0) {
    add_all(five_line);
  } else if (strcmp(which, "huge") == 0) {
    add_all(huge_head);
    for (i = 0; i < 400; ++i) {
      sprintf(text, i % 2 ? "--include=lib/part%03d/include" : "-Isrc/mod%03d", i);
      add(text);
    }
    for (i = 0; i < 38; ++i) {
      sprintf(text, "FEATURE_%02d=%d", i, i % 3);
      add("-D");
      add(text);
    }
  } else {
    fprintf(stderr, "bench: unknown line %s (short, typical, long, five or huge)\n",
            which);
    exit(2);
  }
  line_words[line_argc] = 0;
}

/* The numbers of the dump: an option without default has a value only when
   it was given ("-" otherwise). */
static void print_numbers(int jobs, int level, unsigned block_size_given,
                          long block_size, unsigned timeout_given, int timeout,
                          double ratio, unsigned threshold_given,
                          double threshold)
{
  printf("numbers %d %d", jobs, level);
  if (block_size_given)
    printf(" %ld", block_size);
  else
    printf(" -");
  if (timeout_given)
    printf(" %d", timeout);
  else
    printf(" -");
  printf(" %g", ratio);
  if (threshold_given)
    printf(" %g\n", threshold);
  else
    printf(" -\n");
}

static const char *text_or_dash(const char *text)
{
  return text ? text : "-";
}

/* The texts as typed of the options with one argument, in the order of
   bench.qsp. */
static void print_texts(const char *const texts[], int n)
{
  int i;
  printf("texts");
  for (i = 0; i < n; ++i)
    printf(" %s", text_or_dash(texts[i]));
  printf("\n");
}

/* The values of a multiple option with the text each was given as (orig
   null: none kept). */
static void print_strings(const char *name, unsigned n, char *const *val,
                          char *const *orig)
{
  unsigned i;
  printf("%s %u:", name, n);
  for (i = 0; i < n; ++i)
    printf(" %s/%s", val[i], orig ? orig[i] : "-");
  printf("\n");
}

#if defined BENCH_GENERATED

static int parse(bench_args *args)
{
  return cmdline_parser(line_argc, line_argv, args);
}

static void release(bench_args *args)
{
  cmdline_parser_free(args);
}

static void dump(const bench_args *a)
{
  unsigned i;
  const char *compressor = a->gzip_given ? "gzip"
                           : a->bzip2_given ? "bzip2"
                           : a->xz_given ? "xz" : "none";
  printf("flags %d %d %d\n", a->verbose_flag, a->quiet_flag, a->dry_run_flag);
  printf("strings %s %s %s\n", a->input_arg, a->output_arg,
         a->label_arg ? a->label_arg : "-");
  print_numbers(a->jobs_arg, a->level_arg, a->block_size_given,
                a->block_size_arg, a->timeout_given, a->timeout_arg,
                a->ratio_arg, a->threshold_given, a->threshold_arg);
  printf("choices %s %d %d %d %s\n", a->format_arg, (int)a->checksum_arg,
         (int)a->color_arg, (int)a->mode_arg, compressor);
  {
    const char *const texts[] = {
      a->input_orig, a->output_orig, a->label_orig, a->jobs_orig,
      a->level_orig, a->block_size_orig, a->timeout_orig, a->ratio_orig,
      a->threshold_orig, a->mode_orig, a->format_orig, a->checksum_orig,
      a->color_orig
    };
    print_texts(texts, (int)(sizeof texts / sizeof texts[0]));
  }
  print_strings("exclude", a->exclude_given, a->exclude_arg, a->exclude_orig);
  print_strings("tag", a->tag_given, a->tag_arg, a->tag_orig);
  printf("port %u:", a->port_given);
  for (i = 0; i < a->port_given; ++i)
    printf(" %d/%s", a->port_arg[i], a->port_orig[i]);
  printf("\n");
  print_strings("include", a->include_given, a->include_arg, a->include_orig);
  print_strings("define", a->define_given, a->define_arg, a->define_orig);
}

#else

static void dump_hw(const struct hw_args *a)
{
  static const char *const compressors[] = { "none", "gzip", "bzip2", "xz" };
  unsigned i;
  printf("flags %d %d %d\n", a->verbose, a->quiet, a->dry_run);
  printf("strings %s %s %s\n", a->input, a->output, a->label ? a->label : "-");
  print_numbers(a->jobs, a->level, a->given[HW_BLOCK_SIZE], a->block_size,
                a->given[HW_TIMEOUT], a->timeout, a->ratio,
                a->given[HW_THRESHOLD], a->threshold);
  printf("choices %s %d %d %d %s\n", a->format, (int)a->checksum,
         (int)a->color, (int)a->mode, compressors[a->compressor]);
  {
    const char *const texts[] = {
      a->input_orig, a->output_orig, a->label_orig, a->jobs_orig,
      a->level_orig, a->block_size_orig, a->timeout_orig, a->ratio_orig,
      a->threshold_orig, a->mode_orig, a->format_orig, a->checksum_orig,
      a->color_orig
    };
    print_texts(texts, (int)(sizeof texts / sizeof texts[0]));
  }
  print_strings("exclude", a->exclude.n, a->exclude.val, a->exclude.orig);
  print_strings("tag", a->tag.n, a->tag.val, a->tag.orig);
  printf("port %u:", a->port.n);
  for (i = 0; i < a->port.n; ++i)
    printf(" %d/%s", a->port.val[i], a->port.orig ? a->port.orig[i] : "-");
  printf("\n");
  print_strings("include", a->include.n, a->include.val, a->include.orig);
  print_strings("define", a->define.n, a->define.val, a->define.orig);
}

#if defined BENCH_MINIMAL

static int parse(bench_args *args)
{
  return min_parse(line_argc, line_argv, args);
}

static void release(bench_args *args)
{
  min_free(args);
}

/* The minimal parser keeps the texts only: they are given again, each
   behind the long name of its option, to the hand-written parser, whose
   result is dumped.  That shows that the minimal parser took every argument
   for the option it belongs to. */
static void dump(const bench_args *a)
{
  static char *words[2 * MAX_ARGS + 2];
  static char names[HW_OPTION_COUNT][16];
  struct hw_args values;
  int n = 0, option;
  unsigned i;

  words[n++] = "bench";
  for (option = 0; option < HW_OPTION_COUNT; ++option) {
    sprintf(names[option], "--%s", option_names[option]);
    if (IS_MULTIPLE(option)) {
      const struct min_list *list = &a->list[option - HW_EXCLUDE];
      for (i = 0; i < list->n; ++i) {
        words[n++] = names[option];
        words[n++] = list->val[i];
      }
    } else if (a->given[option]) {
      words[n++] = names[option];
      if (!IS_FLAG(option))
        words[n++] = a->text[option];
    }
  }
  words[n] = 0;
  if (hw_parse(n, words, &values) != 0)
    exit(1);
  dump_hw(&values);
  hw_free(&values);
}

#else

static int parse(bench_args *args)
{
  return hw_parse(line_argc, line_argv, args);
}

static void release(bench_args *args)
{
  hw_free(args);
}

static void dump(const bench_args *a)
{
  dump_hw(a);
}

#endif
#endif

/* Whether texts a and b are the same, without the C library (see main). */
static int same(const char *a, const char *b)
{
  while (*a && *a == *b)
    ++a, ++b;
  return *a == *b;
}

int main(int argc, char **argv)
{
  bench_args args;
  long count, i;
  int mode_dump, mode_time, status;
  struct timespec start, end;

  /* A process that parses its own arguments once: the first call of every
     C library function, and so its lazy binding, is the parser's. */
  if (argc >= 2 && same(argv[1], "once")) {
    line_argc = argc - 1;
    line_argv = argv + 1;
    status = parse(&args);
    release(&args);
    return status;
  }
  if (argc >= 2 && same(argv[1], "none"))
    return 0;
  if (argc == 3 && strcmp(argv[1], "words") == 0) {
    build_line(argv[2]);
    for (i = 1; i < line_argc; ++i)
      puts(line_argv[i]);
    return 0;
  }
  if (argc >= 2 && strcmp(argv[1], "--") == 0) {
    add("bench");
    for (i = 2; i < argc; ++i)
      add(argv[i]);
    line_words[line_argc] = 0;
    if (parse(&args) != 0) {    /* the generated parser exits instead */
      release(&args);
      return 1;
    }
    dump(&args);
    release(&args);
    return 0;
  }
  if (argc < 3 || argc > 4) {
    fprintf(stderr, "usage: %s short|typical|long|five|huge COUNT [dump|time]\n"
            "       %s words LINE\n"
            "       %s -- ARGUMENTS...\n"
            "       %s once|none ARGUMENTS...\n",
            argv[0], argv[0], argv[0], argv[0]);
    return 2;
  }
  build_line(argv[1]);
  count = strtol(argv[2], 0, 10);
  mode_dump = argc == 4 && strcmp(argv[3], "dump") == 0;
  mode_time = argc == 4 && strcmp(argv[3], "time") == 0;

  if (mode_dump) {
    if (parse(&args) != 0)
      return 1;
    printf("arguments %d\n", line_argc);
    dump(&args);
    release(&args);
    return 0;
  }

  clock_gettime(CLOCK_MONOTONIC, &start);
  for (i = 0; i < count; ++i) {
    if (parse(&args) != 0) {
      fprintf(stderr, "bench: the %s line failed to parse\n", argv[1]);
      return 1;
    }
    release(&args);
  }
  clock_gettime(CLOCK_MONOTONIC, &end);

  if (mode_time && count > 0)
    printf("%.1f\n", ((double)(end.tv_sec - start.tv_sec) * 1e9
                      + (double)(end.tv_nsec - start.tv_nsec)) / (double)count);
  return 0;
}
