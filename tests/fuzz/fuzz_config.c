/* Fuzz target: the input as a configuration file of the generated parser
   of tests/fuzz/parser.qsp.  The first byte chooses the parameters
   (fuzz_params.h); with FUZZ_TWICE a fixed command line is parsed first and
   the file merged into it, as a program would.  The rest is written as the
   file "input.conf" in a private directory, every line that the reader
   takes for an include being rewritten to name one of a fixed set: a few
   small files, the input itself (include loops), a missing file, or no
   file.  So no absolute path, no "..", no device is ever opened. */
#define _POSIX_C_SOURCE 200809L /* mkdtemp */
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "fuzz_params.h"

int LLVMFuzzerTestOneInput (const uint8_t *data, size_t size);

static const char *const include_names[] = {
  "a.conf", "b.conf", "bad.conf", "input.conf", "missing.conf", ""
};

static void write_file (const char *name, const char *text, size_t size)
{
  FILE *file = fopen (name, "wb");
  if (!file || fwrite (text, 1, size, file) != size || fclose (file) != 0)
    {
      perror (name);
      abort ();
    }
}

static char dir[] = "/tmp/quillet-fuzz-config-XXXXXX";
/* The fuzzer's own directory: it reads and writes its corpus relative to
   it, so the private directory is the current one only during a parse. */
static char home[4096];

static void go_to (const char *where)
{
  if (chdir (where) != 0)
    {
      perror (where);
      abort ();
    }
}

static void leave_private_directory (void)
{
  size_t i;
  for (i = 0; i < sizeof include_names / sizeof *include_names; ++i)
    if (*include_names[i])
      {
        char path[sizeof dir + 16];
        sprintf (path, "%s/%s", dir, include_names[i]);
        (void) remove (path);
      }
  (void) rmdir (dir);
}

static void enter_private_directory (void)
{
  static const char a_conf[] = "str=from-a\nint 4\n# a comment\nmany x\nga\n";
  static const char b_conf[] = "include a.conf\ncolor = \"green\"\nM 'must'\n";
  static const char bad_conf[] = "wb=1\nstr=a b\n";
  if (!getcwd (home, sizeof home) || !mkdtemp (dir))
    {
      perror (dir);
      abort ();
    }
  go_to (dir);
  write_file ("a.conf", a_conf, sizeof a_conf - 1);
  write_file ("b.conf", b_conf, sizeof b_conf - 1);
  write_file ("bad.conf", bad_conf, sizeof bad_conf - 1);
  go_to (home);
  atexit (leave_private_directory);
}

/* Whether the reader takes the line [begin, end) for an include: its text
   up to a NUL byte, after blanks, is the name "include" ended by a blank,
   "=" or the end of that text. */
static int is_include (const char *begin, const char *end)
{
  const char *stop = (const char *) memchr (begin, '\0', (size_t) (end - begin));
  const char *at = begin;
  if (stop)
    end = stop;
  while (at < end && (*at == ' ' || *at == '\t' || *at == '\r'))
    ++at;
  if ((size_t) (end - at) < 7 || memcmp (at, "include", 7) != 0)
    return 0;
  at += 7;
  return at == end || *at == ' ' || *at == '\t' || *at == '\r' || *at == '=';
}

int LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  static int entered;
  struct fz_args args_info;
  struct fz_parser_params params;
  char program[] = "fz", must[] = "-Mm", group[] = "--ga";
  char *argv[4];
  unsigned char mode;
  const char *at, *end;
  char *text;
  size_t length = 0;

  if (!entered)
    {
      enter_private_directory ();
      entered = 1;
    }
  if (size == 0)
    return 0;
  mode = data[0];
  at = (const char *) data + 1;
  end = (const char *) data + size;

  /* Each include line becomes "include <name>": at most 22 bytes. */
  text = (char *) malloc (size + 24 * size + 1);
  if (!text)
    abort ();
  while (at < end)
    {
      const char *line_end = (const char *) memchr (at, '\n', (size_t) (end - at));
      const char *next = line_end ? line_end + 1 : end;
      if (is_include (at, line_end ? line_end : end))
        {
          unsigned hash = 0;
          const char *p;
          for (p = at; p < next; ++p)
            hash = hash * 31u + (unsigned char) *p;
          length += (size_t) sprintf (text + length, "include %s%s",
                                      include_names[hash % (sizeof include_names
                                                            / sizeof *include_names)],
                                      line_end ? "\n" : "");
        }
      else
        {
          memcpy (text + length, at, (size_t) (next - at));
          length += (size_t) (next - at);
        }
      at = next;
    }
  go_to (dir);
  write_file ("input.conf", text, length);
  free (text);

  fuzz_params (mode, &params);
  if (mode & FUZZ_TWICE)
    {
      argv[0] = program;
      argv[1] = must;
      argv[2] = group;
      argv[3] = 0;
      (void) fz_parser_ext (3, argv, &args_info, &params);
      params.initialize = 0;
    }
  (void) fz_parser_config_file ("input.conf", &args_info, &params);
  fuzz_after (mode, &args_info);
  go_to (home);
  fz_parser_free (&args_info);
  return 0;
}
