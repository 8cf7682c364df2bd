/* Runs a scenario of parse calls into one structure of a generated parser
   whose allocations go through alloc_fail.c: first as it is, then once with
   allocation call 1 failing, once with call 2 failing, and so on until a run
   makes no call fail; then again with every call from the n-th on failing.
   Each run checks that the parser
   - does not crash and releases every block once its structure is freed;
   - behaves as in the plain run until the failing call;
   - answers the call in which an allocation failed either as the plain run
     did (the same result and the same structure: the failure was made
     good) or with a failure and a message that tells of memory, never a
     success it did not have;
   - leaves the structure sound after each call (the dump reads all of it)
     and, after a failed call without override, still holding every value
     that earlier calls stored (each line of the parser's dump before the
     call is in its dump after it, in order).

   The case header (OOM_CASE, a quoted include name) includes the generated
   header and defines OOM_PARSER and OOM_STRUCT, the parser's and the
   structure's names, OOM_CONFIG and OOM_STRING when the parser has those
   parsers, and optionally OOM_DUMP_MORE (out, args_info), what the dump
   leaves out (the commands' structures, the operands, the defaults of
   options not given), compared with the plain run's only.

   The scenario file has one call a line ('#' starts a comment line):
     cmd FLAGS WORD...     the command line "prog WORD..."
     string FLAGS TEXT     the string parser on the rest of the line
     config FLAGS FILE     the configuration-file parser on FILE
     env NAME=VALUE        sets an environment variable for the calls after
                           it (until the end of the scenario)
   FLAGS are the parameters set, from i (initialize), o (override),
   r (check_required), a (check_ambiguity), or "-" for none; the first
   parse call must initialize, and no later one may (initializing a
   structure that holds values leaks them).  Usage: harness SCENARIO... */
/* setenv and unsetenv */
#define _POSIX_C_SOURCE 200112L

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include OOM_CASE

#include "alloc_fail.h"

#define OOM_JOIN2(a, b) a##b
#define OOM_JOIN(a, b) OOM_JOIN2 (a, b)
#define OOM_FUNCTION(suffix) OOM_JOIN (OOM_PARSER, suffix)

enum { max_steps = 32, max_words = 64 };

struct step
{
  char kind; /* 'c', 's', 'f', or 'e' for a variable */
  int initialize, override, check_required, check_ambiguity;
  int argc;
  char *argv[max_words + 1];
  char *text;
  int line;
};

/* What one call gave: its result, its message, the dump after it. */
struct outcome
{
  int result;
  int fired; /* an allocation failed in this call */
  char *message;
  char *dump;
};

static struct step steps[max_steps];
static int step_count;
static const char *scenario_name;
static int faults;
static FILE *dump_file;
/* The run and the call under way, for the report of a crash. */
static unsigned long current_fail;
static int current_persistent, current_line;

static void crashed (int signal_number)
{
  printf ("CRASH %s:%d, allocation %lu failing%s (signal %d)\n", scenario_name, current_line,
          current_fail, current_persistent ? " and after" : "", signal_number);
  signal (signal_number, SIG_DFL);
  raise (signal_number);
}

static char *copy_text (const char *text)
{
  size_t length = strlen (text) + 1;
  char *copy = (char *) malloc (length);
  if (!copy)
    {
      perror ("harness");
      exit (2);
    }
  memcpy (copy, text, length);
  return copy;
}

static void read_scenario (const char *path)
{
  char line[1024];
  int number = 0, first;
  FILE *in = fopen (path, "r");
  if (!in)
    {
      perror (path);
      exit (2);
    }
  while (fgets (line, sizeof line, in))
    {
      struct step *s;
      char *kind, *flags, *rest, *f;
      ++number;
      line[strcspn (line, "\n")] = '\0';
      kind = strtok (line, " ");
      if (!kind || kind[0] == '#')
        continue;
      if (step_count == max_steps)
        {
          fprintf (stderr, "%s:%d: too many calls\n", path, number);
          exit (2);
        }
      s = &steps[step_count++];
      memset (s, 0, sizeof *s);
      s->line = number;
      if (strcmp (kind, "env") == 0)
        {
          char *assignment = strtok (0, "");
          if (!assignment || !strchr (assignment, '='))
            {
              fprintf (stderr, "%s:%d: no NAME=VALUE\n", path, number);
              exit (2);
            }
          s->kind = 'e';
          s->text = copy_text (assignment);
          continue;
        }
      flags = strtok (0, " ");
      rest = flags ? strtok (0, "") : 0;
      if (!flags)
        {
          fprintf (stderr, "%s:%d: no parameters\n", path, number);
          exit (2);
        }
      for (f = flags; *f; ++f)
        switch (*f)
          {
          case 'i': s->initialize = 1; break;
          case 'o': s->override = 1; break;
          case 'r': s->check_required = 1; break;
          case 'a': s->check_ambiguity = 1; break;
          case '-': break;
          default:
            fprintf (stderr, "%s:%d: unknown parameter %c\n", path, number, *f);
            exit (2);
          }
      if (strcmp (kind, "cmd") == 0)
        {
          char *word;
          s->kind = 'c';
          s->argv[s->argc++] = copy_text ("prog");
          for (word = rest ? strtok (rest, " ") : 0; word; word = strtok (0, " "))
            {
              if (s->argc == max_words)
                {
                  fprintf (stderr, "%s:%d: too many words\n", path, number);
                  exit (2);
                }
              s->argv[s->argc++] = copy_text (word);
            }
          s->argv[s->argc] = 0;
        }
      else if (strcmp (kind, "string") == 0 || strcmp (kind, "config") == 0)
        {
          s->kind = kind[0] == 's' ? 's' : 'f';
          s->text = copy_text (rest ? rest : "");
        }
      else
        {
          fprintf (stderr, "%s:%d: unknown call %s\n", path, number, kind);
          exit (2);
        }
    }
  fclose (in);
  for (first = 0; first < step_count && steps[first].kind == 'e'; ++first)
    ;
  if (first == step_count || !steps[first].initialize)
    {
      fprintf (stderr, "%s: the first call must initialize\n", path);
      exit (2);
    }
  while (++first < step_count)
    if (steps[first].initialize)
      {
        fprintf (stderr, "%s:%d: only the first call may initialize\n", path,
                 steps[first].line);
        exit (2);
      }
}

/* The text written to a stream since `from`, which is left at its end. */
static char *written_since (FILE *stream, long from)
{
  long end;
  char *text;
  size_t got;
  fflush (stream);
  end = ftell (stream);
  text = (char *) malloc ((size_t) (end - from) + 1);
  if (!text)
    exit (2);
  fseek (stream, from, SEEK_SET);
  got = fread (text, 1, (size_t) (end - from), stream);
  text[got] = '\0';
  fseek (stream, end, SEEK_SET);
  return text;
}

static char *dump_of (struct OOM_STRUCT *args_info)
{
  long from;
  oom_pause (1);
  fflush (dump_file);
  from = ftell (dump_file);
  if (OOM_FUNCTION (_dump) (dump_file, args_info) != 0)
    fprintf (dump_file, "(the dump failed)\n");
#ifdef OOM_DUMP_MORE
  /* after the line that ends what the values of earlier calls are
     looked for in */
  fprintf (dump_file, "--\n");
  OOM_DUMP_MORE (dump_file, args_info);
#endif
  oom_pause (0);
  return written_since (dump_file, from);
}

/* Sets or (with value 0) removes the variable of an env step. */
static void set_variable (const struct step *s, int set)
{
  size_t name_length = strcspn (s->text, "=");
  char name[256];
  if (name_length >= sizeof name)
    exit (2);
  memcpy (name, s->text, name_length);
  name[name_length] = '\0';
  if (set)
    setenv (name, s->text + name_length + 1, 1);
  else
    unsetenv (name);
}

static int call (const struct step *s, struct OOM_STRUCT *args_info)
{
  struct OOM_JOIN (OOM_PARSER, _params) params;
  if (s->kind == 'e')
    {
      set_variable (s, 1);
      return 0;
    }
  OOM_FUNCTION (_params_init) (&params);
  params.initialize = s->initialize;
  params.override = s->override;
  params.check_required = s->check_required;
  params.check_ambiguity = s->check_ambiguity;
  params.print_errors = 1;
  switch (s->kind)
    {
    case 'c':
      return OOM_FUNCTION (_ext) (s->argc, (char **) s->argv, args_info, &params);
#ifdef OOM_STRING
    case 's':
      return OOM_FUNCTION (_string_ext) (s->text, args_info, "prog", &params);
#endif
#ifdef OOM_CONFIG
    case 'f':
      return OOM_FUNCTION (_config_file) (s->text, args_info, &params);
#endif
    default:
      fprintf (stderr, "harness: this parser has no such call (line %d)\n", s->line);
      exit (2);
    }
}

/* Runs the scenario with the allocation calls from `fail` on failing (one
   only unless persistent; 0 for none), filling `out`; returns whether a
   call failed. */
static int run (unsigned long fail, int persistent, struct outcome *out)
{
  struct OOM_STRUCT args_info;
  int i, fired;
  long live = oom_live ();
  memset (&args_info, 0, sizeof args_info);
  current_fail = fail;
  current_persistent = persistent;
  oom_fail_at (fail, persistent);
  for (i = 0; i < step_count; ++i)
    {
      long from;
      int before = oom_failed ();
      current_line = steps[i].line;
      fflush (stderr);
      from = ftell (stderr);
      out[i].result = call (&steps[i], &args_info);
      out[i].fired = oom_failed () && !before;
      out[i].message = written_since (stderr, from);
      out[i].dump = dump_of (&args_info);
    }
  current_line = 0;
  OOM_FUNCTION (_free) (&args_info);
  for (i = 0; i < step_count; ++i)
    if (steps[i].kind == 'e')
      set_variable (&steps[i], 0);
  fired = oom_failed ();
  oom_fail_at (0, 0);
  live = oom_live () - live;
  if (live != 0)
    {
      printf ("FAULT %s, allocation %lu failing%s: %ld blocks left after the free\n",
              scenario_name, fail, persistent ? " and after" : "", live);
      ++faults;
    }
  return fired;
}

static void release (struct outcome *out)
{
  int i;
  for (i = 0; i < step_count; ++i)
    {
      free (out[i].message);
      free (out[i].dump);
    }
}

/* Whether every line of `before` is in `after`, in the same order, up to
   the line "--" of each. */
static int keeps_lines (const char *before, const char *after)
{
  while (*before && strncmp (before, "--\n", 3) != 0)
    {
      size_t length = strcspn (before, "\n") + 1;
      const char *at = after;
      for (;;)
        {
          if (!*at || strncmp (at, "--\n", 3) == 0)
            return 0;
          if (strncmp (at, before, length) == 0)
            break;
          at += strcspn (at, "\n") + 1;
        }
      after = at + length;
      before += length;
    }
  return 1;
}

/* Prints a fault of call i, with the dump before the call, the one after it
   and the plain run's. */
static void fault (unsigned long fail, int persistent, int i, const char *what,
                   const struct outcome *got, const struct outcome *plain)
{
  printf ("FAULT %s:%d, allocation %lu failing%s: %s\n", scenario_name, steps[i].line, fail,
          persistent ? " and after" : "", what);
  printf ("  result %d (plain run %d)\n  message:\n%s  dump before:\n%s  dump after:\n%s"
          "  plain run's dump after:\n%s",
          got[i].result, plain[i].result, got[i].message, i > 0 ? got[i - 1].dump : "",
          got[i].dump, plain[i].dump);
  ++faults;
}

/* The checks of one call of a run against the plain run. */
static void check_call (unsigned long fail, int persistent, int i, int failed_before,
                        const struct outcome *got, const struct outcome *plain)
{
  const struct outcome *g = &got[i], *p = &plain[i];
  if (!failed_before && !g->fired)
    {
      if (g->result != p->result || strcmp (g->dump, p->dump) != 0)
        fault (fail, persistent, i, "differs from the plain run before any failure", got, plain);
      return;
    }
  if (g->fired && g->result == 0)
    {
      if (p->result != 0)
        fault (fail, persistent, i, "succeeds where the plain run fails", got, plain);
      else if (strcmp (g->dump, p->dump) != 0)
        fault (fail, persistent, i, "succeeds with another structure than the plain run", got,
               plain);
    }
  if (g->fired && g->result != 0 && p->result == 0 && !strstr (g->message, "memory"))
    fault (fail, persistent, i, "fails without telling of memory", got, plain);
  if (g->result != 0 && i > 0 && !steps[i].override && !steps[i].initialize
      && !keeps_lines (got[i - 1].dump, g->dump))
    fault (fail, persistent, i, "loses values of earlier calls", got, plain);
}

/* Runs every check on the scenario of one file; returns its faults. */
static int check_scenario (const char *path)
{
  static struct outcome plain[max_steps], got[max_steps];
  unsigned long fail, calls = oom_calls ();
  int persistent, i;

  faults = 0;
  scenario_name = path;
  read_scenario (path);
  run (0, 0, plain);
  calls = oom_calls () - calls;
  /* The plain run's failed calls must keep the earlier values as well. */
  for (i = 1; i < step_count; ++i)
    if (plain[i].result != 0 && !steps[i].override && !steps[i].initialize
        && !keeps_lines (plain[i - 1].dump, plain[i].dump))
      fault (0, 0, i, "loses values of earlier calls", plain, plain);

  for (persistent = 0; persistent <= 1 && faults <= 20; ++persistent)
    for (fail = 1; faults <= 20; ++fail)
      {
        int failed_before = 0;
        if (!run (fail, persistent, got))
          {
            release (got);
            break;
          }
        for (i = 0; i < step_count; ++i)
          {
            check_call (fail, persistent, i, failed_before, got, plain);
            failed_before |= got[i].fired;
          }
        release (got);
      }
  if (faults > 20)
    printf ("%s: too many faults, stopped\n", path);
  else
    {
      printf ("%s: %lu allocations, each made to fail, alone and with those after it: %d"
              " faults; the plain run's results:", path, calls, faults);
      for (i = 0; i < step_count; ++i)
        if (steps[i].kind != 'e')
          printf (" %d", plain[i].result);
      printf ("\n");
    }
  release (plain);
  for (i = 0; i < step_count; ++i)
    {
      int w;
      for (w = 0; w < steps[i].argc; ++w)
        free (steps[i].argv[w]);
      free (steps[i].text);
    }
  step_count = 0;
  return faults;
}

int main (int argc, char **argv)
{
  int i, all = 0;

  if (argc < 2)
    {
      fprintf (stderr, "usage: harness SCENARIO...\n");
      return 2;
    }
  /* The faults are printed as they are found; a crash tells where it
     happened.  The parser's messages go to a file, where each call's are
     read back. */
  setvbuf (stdout, 0, _IONBF, 0);
  signal (SIGSEGV, crashed);
  signal (SIGABRT, crashed);
  signal (SIGBUS, crashed);
  if (!freopen ("harness-stderr.txt", "w+", stderr) || !(dump_file = tmpfile ()))
    {
      perror ("harness");
      return 2;
    }
  for (i = 1; i < argc; ++i)
    all += check_scenario (argv[i]);
  fclose (dump_file);
  return all != 0;
}
