/* Benchmark driver: parses one of three fixed command lines a given number
   of times, initialising and freeing the result each time.  Built once with
   the generated parser (BENCH_GENERATED) and once with the hand-written one
   (twice: HW_NO_ORIG builds it without the argument texts).

     bench_xxx LINE COUNT [dump | time]
     bench_xxx -- ARGUMENTS...

   LINE is short, typical or long.  Without a third argument it only parses
   (for instruction counts, where a run of COUNT 0 gives the start-up cost to
   subtract); "time" also prints the nanoseconds per parse measured with a
   monotonic clock; "dump" prints the result of one parse in a form that is
   the same for both parsers, so that they can be compared (the value of an
   option without default only when it was given).  The second form
   parses the given arguments once and dumps them (for comparing the two
   parsers on other lines, failing ones included). */
#define _POSIX_C_SOURCE 199309L

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#ifdef BENCH_GENERATED
#include "bench_cmdline.h"
typedef struct quillet_args_info bench_args;
#else
#include "handwritten.h"
typedef struct hw_args bench_args;
#endif

#define MAX_ARGS 400

static char *line_argv[MAX_ARGS + 1];
static int line_argc;
static char storage[8192];
static size_t storage_used;

static void add(const char *text)
{
  size_t n = strlen(text) + 1;
  if (line_argc == MAX_ARGS || storage_used + n > sizeof storage) {
    fprintf(stderr, "bench: command line too long\n");
    exit(2);
  }
  line_argv[line_argc++] = memcpy(storage + storage_used, text, n);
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
  } else {
    fprintf(stderr, "bench: unknown line %s (short, typical or long)\n", which);
    exit(2);
  }
  line_argv[line_argc] = 0;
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

#ifdef BENCH_GENERATED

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
  printf("choices %s %d %d %s\n", a->format_arg, (int)a->checksum_arg,
         (int)a->color_arg, compressor);
  printf("orig %s %s %s\n", a->format_orig ? a->format_orig : "-",
         a->checksum_orig ? a->checksum_orig : "-",
         a->color_orig ? a->color_orig : "-");
  printf("exclude %u:", a->exclude_given);
  for (i = 0; i < a->exclude_given; ++i)
    printf(" %s", a->exclude_arg[i]);
  printf("\ntag %u:", a->tag_given);
  for (i = 0; i < a->tag_given; ++i)
    printf(" %s", a->tag_arg[i]);
  printf("\nport %u:", a->port_given);
  for (i = 0; i < a->port_given; ++i)
    printf(" %d/%s", a->port_arg[i], a->port_orig[i]);
  printf("\n");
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
  static const char *const compressors[] = { "none", "gzip", "bzip2", "xz" };
  unsigned i;
  printf("flags %d %d %d\n", a->verbose, a->quiet, a->dry_run);
  printf("strings %s %s %s\n", a->input, a->output, a->label ? a->label : "-");
  print_numbers(a->jobs, a->level, a->given[HW_BLOCK_SIZE], a->block_size,
                a->given[HW_TIMEOUT], a->timeout, a->ratio,
                a->given[HW_THRESHOLD], a->threshold);
  printf("choices %s %d %d %s\n", a->format, (int)a->checksum, (int)a->color,
         compressors[a->compressor]);
  printf("orig %s %s %s\n", a->format_orig ? a->format_orig : "-",
         a->checksum_orig ? a->checksum_orig : "-",
         a->color_orig ? a->color_orig : "-");
  printf("exclude %u:", a->exclude.n);
  for (i = 0; i < a->exclude.n; ++i)
    printf(" %s", a->exclude.val[i]);
  printf("\ntag %u:", a->tag.n);
  for (i = 0; i < a->tag.n; ++i)
    printf(" %s", a->tag.val[i]);
  printf("\nport %u:", a->port.n);
  for (i = 0; i < a->port.n; ++i)
    printf(" %d/%s", a->port.val[i], a->port.orig ? a->port.orig[i] : "-");
  printf("\n");
}

#endif

int main(int argc, char **argv)
{
  bench_args args;
  long count, i;
  int mode_dump, mode_time;
  struct timespec start, end;

  if (argc >= 2 && strcmp(argv[1], "--") == 0) {
    add("bench");
    for (i = 2; i < argc; ++i)
      add(argv[i]);
    line_argv[line_argc] = 0;
    if (parse(&args) != 0) {    /* the generated parser exits instead */
      release(&args);
      return 1;
    }
    dump(&args);
    release(&args);
    return 0;
  }
  if (argc < 3 || argc > 4) {
    fprintf(stderr, "usage: %s short|typical|long COUNT [dump|time]\n"
            "       %s -- ARGUMENTS...\n", argv[0], argv[0]);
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
