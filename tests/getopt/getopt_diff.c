/* Differential test of the embedded scanner against the C library's
   getopt_long.  Every case of the table is scanned by both, from a fresh
   scan (index 0), and compared call by call: the value returned, the
   argument, the index, the option character of an error, the long-option
   index, the flag variable and the message on standard error; at the end of
   each run, the order of the argument vector.

   The C library's messages quote in another style and list the candidates
   of an ambiguous abbreviation; they are brought into the embedded
   scanner's style before the comparison (normalise_reference).  A case
   whose outcome differs on purpose carries the reason; its differences are
   printed as explained, and the case fails if it stops differing.  Every
   other difference fails the test.

   A case may scan the rest of the vector once the scan stops, as the parse
   of a command does: on the vector from the index where the scan stopped
   (its first element the command word), with another short-option string,
   the index set first to 0 (a fresh scan) and then, in a second pass, to 1
   (the scan carried on, its state kept).

   The program is built once for each of the two texts the generator
   writes: the one of every parser (SCAN_IN_ORDER 0) and the one of a
   parser with commands (SCAN_IN_ORDER 1), which also scans in order after
   a leading "+" in the short-option string; a case may be for one of them
   only.

   The table runs through two copies of the embedded text linked into this
   program, and one check interleaves them, so two generated parsers with
   their own scanner can live in one program.  */
#define _POSIX_C_SOURCE 200809L

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "scan.h"

#ifndef SCAN_IN_ORDER
#error "SCAN_IN_ORDER says which text the program tests"
#endif

#define MAX_ARGS 24
#define MAX_RUNS 4
#define MAX_STEPS 48
#define MAX_TEXT 512

/* Long options of most cases: arguments of the three kinds, a flag entry,
   entries without a short name (value 0), two entries that share kind,
   flag and value, and a full name that is also a prefix of others.  */
static const struct diff_longopt general[] = {
  { "verbose", 0, 0, 'v' },
  { "version", 0, 0, 'V' },
  { "file", 1, 0, 'f' },
  { "output", 2, 0, 'o' },
  { "level", 1, 1, 3 },
  { "quiet", 0, 0, 0 },
  { "color", 2, 0, 0 },
  { "colour", 2, 0, 0 },
  { "col", 0, 0, 'c' },
  { "help", 0, 0, 'h' },
  { 0, 0, 0, 0 }
};

/* Options without a short name, as a generated table has them (each its
   own value, 257 plus its index): the first two have the same kind, and an
   abbreviation of both is still ambiguous; "de" is a full name after two
   entries it abbreviates.  */
static const struct diff_longopt no_short[] = {
  { "dry-run", 0, 0, 257 },
  { "dry-list", 0, 0, 258 },
  { "debug", 1, 0, 259 },
  { "delay", 2, 0, 260 },
  { "de", 0, 0, 'e' },
  { 0, 0, 0, 0 }
};

struct diff_case
{
  const char *name;
  const char *optstring;
  const struct diff_longopt *longopts; /* null: no long options */
  int opterr;
  /* Argument vectors separated by " | ", words by blanks; '' is an empty
     word; a last word "#n" stops that run after n calls.  Each run starts a
     fresh scan with index 0, the scanner's state left as the run before
     left it.  */
  const char *runs;
  /* Null: both scanners must agree.  Else why they differ.  */
  const char *explained;
};

#define OPTS "abf:o::vVhx"

static const struct diff_case cases[] = {
  /* Permutation.  */
  { "options after non-options", "x", general, 1,
    "prog a -x b -- -y c", 0 },
  { "non-options gathered at the end", OPTS, general, 1,
    "prog one -a two -b three", 0 },
  { "blocks of unequal length", OPTS, general, 1,
    "prog n1 n2 n3 -a n4 -b -v -x n5 n6 -h", 0 },
  { "argument elements are not non-options", OPTS, general, 1,
    "prog -a one two -b -f file three --file four five", 0 },
  { "only non-options", OPTS, general, 1, "prog one two", 0 },
  { "program name alone", OPTS, general, 1, "prog", 0 },
  { "only options", OPTS, general, 1, "prog -a -b --verbose", 0 },
  { "empty element is a non-option", OPTS, general, 1,
    "prog '' -a ''", 0 },

  /* "--" and "-" alone.  */
  { "-- at the end", OPTS, general, 1, "prog x -a y -b z --", 0 },
  { "-- first", OPTS, general, 1, "prog -- -a b", 0 },
  { "-- twice", OPTS, general, 1, "prog a -- b -- -c", 0 },
  { "-- after an option", OPTS, general, 1, "prog -a -- -b", 0 },
  { "-- as the argument of an option", OPTS, general, 1,
    "prog -f -- -a --file -- b", 0 },
  { "- alone is a non-option", OPTS, general, 1, "prog - -a - -b", 0 },
  { "- in a cluster is a character", OPTS, general, 1, "prog -a-b", 0 },

  /* Clusters of short options and their arguments.  */
  { "clusters", OPTS, general, 1, "prog -ab -ba -vVx", 0 },
  { "required argument in the cluster", OPTS, general, 1,
    "prog -abffile x -bf file -f-a", 0 },
  { "required argument is the next element", OPTS, general, 1,
    "prog -f file -af -b", 0 },
  { "required argument missing", OPTS, general, 1, "prog -a -f", 0 },
  { "required argument missing in a cluster", OPTS, general, 1,
    "prog x -abf", 0 },
  { "optional argument", OPTS, general, 1, "prog -ovalue -o value -ao", 0 },
  { "optional argument in a cluster", OPTS, general, 1,
    "prog -aob -oa", 0 },
  { "colon is never an option", OPTS, general, 1, "prog -a: -:", 0 },

  /* Unknown options.  */
  { "unknown short options", OPTS, general, 1, "prog -z -azb -a", 0 },
  { "unknown long options", OPTS, general, 1,
    "prog --nope --nope=3 --verbosex -a", 0 },
  { "unknown options without messages", OPTS, general, 0,
    "prog -z --nope=1 -a", 0 },
  { "-- with an empty name", OPTS, general, 1, "prog --=x -a", 0 },

  /* Long options.  */
  { "long options and their arguments", OPTS, general, 1,
    "prog --verbose --file=x --file y --output=z --output w", 0 },
  { "argument that looks like an option", OPTS, general, 1,
    "prog --file --verbose --file=--x -f -v", 0 },
  { "empty argument after =", OPTS, general, 1,
    "prog --file= --output= last", 0 },
  { "= given to an option without argument", OPTS, general, 1,
    "prog --help=yes --verbose= --verb=1", 0 },
  { "required argument of a long option missing", OPTS, general, 1,
    "prog -a --file", 0 },
  { "long option through its flag", OPTS, general, 1,
    "prog --level 5 --level=6 -a", 0 },
  { "options without a short name", OPTS, general, 1,
    "prog --quiet --color --color=red --q", 0 },
  { "long options without a table", "ab-", 0, 1, "prog --ab -a", 0 },

  /* Abbreviations and ambiguity.  */
  { "unique abbreviations", OPTS, general, 1,
    "prog --verb --vers --fi=x --outp=y --h", 0 },
  { "ambiguous abbreviations", OPTS, general, 1,
    "prog --ver --ver=3 --co -a --v", 0 },
  { "full name that is a prefix of others", OPTS, general, 1,
    "prog --col --colo --colou=x", 0 },
  { "abbreviations of entries without a short name", OPTS, no_short, 1,
    "prog --dry --dry- --dry-r --dry-l --d --deb x --del --de --debug", 0 },
  { "ambiguity without messages", OPTS, general, 0, "prog --ver -a", 0 },

  /* A leading ":" in the short-option string.  */
  { "colon first: missing arguments give ':'", ":af:", general, 1,
    "prog -a -f", 0 },
  { "colon first: long option missing its argument", ":af:", general, 1,
    "prog --file", 0 },
  { "colon first: unknown options are silent", ":af:", general, 1,
    "prog -z --nope -a", 0 },
  { "missing argument without messages", OPTS, general, 0,
    "prog -a --file | prog -f", 0 },

  /* Repeated scans: index 0 starts afresh whatever the last scan left.  */
  { "restart in the middle of a cluster", OPTS, general, 1,
    "prog -abv #1 | prog -vx z", 0 },
  { "restart after an error inside a cluster", OPTS, general, 1,
    "prog -azb #2 | prog -b", 0 },
  { "restart after skipped non-options", OPTS, general, 1,
    "prog a b -a #1 | prog c -b d -v", 0 },
  { "restart after a finished scan", OPTS, general, 1,
    "prog x -a y | prog -b z -v | prog", 0 },
  { "restart after an argument", OPTS, general, 1,
    "prog -f a b #1 | prog b -ovalue", 0 },

  /* Deliberate differences.  */
  { "abbreviated long option missing its argument", OPTS, general, 1,
    "prog --fi",
    "the message names the element as written (\"--fi\"); the C library "
    "names the option (\"--file\")" },
#if !SCAN_IN_ORDER
  { "leading + in the short-option string", "+ab", general, 1,
    "prog x -a -+",
    "without the scan in order, the embedded scanner always permutes and "
    "takes \"+\" as an option character; the C library stops at the first "
    "non-option" },
#endif
  { "leading - in the short-option string", "-ab", general, 1,
    "prog x -a",
    "the embedded scanner always permutes and takes \"-\" as an option "
    "character; the C library returns non-options as the value 1" },
  { "-W with W; in the short-option string", "aW;", general, 1,
    "prog -W verbose -Wverbose",
    "the embedded scanner has no -W form: W is a plain option and \";\" an "
    "option character; the C library reads \"-W verbose\" as --verbose" },
  { "; in the short-option string", "a;", general, 1, "prog -; -a",
    "only \":\" is never an option character; the C library also rejects "
    "\";\"" },
};

#if SCAN_IN_ORDER
/* The cases of a short-option string that begins with "+", for the text
   with the scan in order.  Each is a case as above on which both scanners
   must agree; rest, when not null, is the short-option string with which
   the rest of each vector is scanned once the scan returns -1.  */
struct in_order_case
{
  const char *name;
  const char *optstring;
  const struct diff_longopt *longopts;
  int opterr;
  const char *runs;
  const char *rest;
};

#define IN_ORDER "+" OPTS

static const struct in_order_case in_order_cases[] = {
  /* The first non-option ends the scan, the index left at it.  */
  { "a non-option first", IN_ORDER, general, 1,
    "prog x -a -b | prog '' -a | prog - -a", 0 },
  { "a non-option after options", IN_ORDER, general, 1,
    "prog -a -b x -v y | prog -a - -b | prog -a '' -b", 0 },
  { "options only, or nothing", IN_ORDER, general, 1,
    "prog -a -bv --help | prog", 0 },
  { "-- in order", IN_ORDER, general, 1,
    "prog -a -- -b x | prog -- x -a | prog -a x -- -b | prog -a --", 0 },
  { "clusters and their arguments in order", IN_ORDER, general, 1,
    "prog -ab -vffile -f x -ao y -b | prog -aovalue -o -x z", 0 },
  { "an argument element is not the first non-option", IN_ORDER, general, 1,
    "prog -f x -a y -b | prog --file x --file -- y", 0 },
  { "long options and their arguments in order", IN_ORDER, general, 1,
    "prog --verbose --file x --file=y --output --output=z --level 3 w --help",
    0 },
  { "abbreviations in order", IN_ORDER, general, 1,
    "prog --verb --fi x --outp=y --h z --vers | prog --col --colo=x op", 0 },
  { "errors in order", IN_ORDER, general, 1,
    "prog -z -azb --nope --ver --help=yes --verbosex -+ x -a", 0 },
  { "missing arguments in order", IN_ORDER, general, 1,
    "prog -a -f | prog --file | prog -bf", 0 },
  { "errors in order without messages", IN_ORDER, general, 0,
    "prog -z --nope --ver -f", 0 },
  { "+ alone: long options only", "+", general, 1,
    "prog --verbose -a x --help", 0 },
  { "+ without long options", "+ab", 0, 1, "prog -a --b x -b", 0 },
  { "- after the + is an option character", "+-ab", general, 1,
    "prog -a-b x -b", 0 },
  { "restart of a scan in order", IN_ORDER, general, 1,
    "prog -abv #1 | prog x -a | prog -f y z", 0 },

  /* "+:": in order, and the ":" means what a leading ":" means.  */
  { "+: missing arguments give ':'", "+:af:", general, 1,
    "prog -a -f | prog --file", 0 },
  { "+: errors are silent", "+:af:", general, 1, "prog -z --nope -+ -: x -a",
    0 },

  /* The program's options in order up to a command word, then the rest
     with the command's short-option string.  */
  { "command after the options", IN_ORDER, general, 1,
    "prog -v cmd -f x op -a | prog cmd -a op -b -- -v "
    "| prog -av --file=y cmd op -x",
    OPTS },
  { "-- before the command", IN_ORDER, general, 1,
    "prog -v -- cmd -a op -b | prog -- cmd -a | prog -- -a", OPTS },
  { "no command", IN_ORDER, general, 1, "prog -v | prog | prog -v --",
    OPTS },
  { "the command's scan in order too", IN_ORDER, general, 1,
    "prog -v cmd -a sub -b | prog cmd sub -a", IN_ORDER },
  { "errors in the command's scan name the command", IN_ORDER, general, 1,
    "prog cmd -z --nope --ver -f", OPTS },
  { "an error before the command", IN_ORDER, general, 1,
    "prog -z --nope cmd -a | prog -f", OPTS },
  { "a command word that is an option's argument", IN_ORDER, general, 1,
    "prog -f cmd cmd -a | prog --file cmd --output cmd -b", OPTS },
  { "long options and abbreviations of the command", IN_ORDER, general, 1,
    "prog --verb cmd --fi x op --outp=y --level=4 --col", OPTS },
  { "a command's string with a leading :", IN_ORDER, general, 1,
    "prog -a cmd -z -f", ":af:" },
};
#endif

/* One call of a scanner.  */
struct step
{
  int value;
  int optarg_null;
  char optarg[MAX_TEXT];
  int optind;
  int optopt;
  int longind;
  int flag;
  char message[MAX_TEXT];
};

struct run_record
{
  int steps;
  struct step step[MAX_STEPS];
  int rest_step; /* the first call of the scan of the rest; -1: none */
  int rest_at;   /* the index of the vector where the rest begins */
  int argc;
  int order[MAX_ARGS]; /* original position of each final element */
};

struct side
{
  const char *name;
  void (*start) (int, const struct diff_longopt *, int *);
  void (*restart) (int);
  int (*step) (int, char **, const char *, int *, struct scan_view *);
};

static const struct side reference = { "C library", libc_start, libc_restart,
                                       libc_step };
static const struct side embedded[2] = {
  { "embedded copy a", embedded_a_start, embedded_a_restart,
    embedded_a_step },
  { "embedded copy b", embedded_b_start, embedded_b_restart,
    embedded_b_step },
};

/* The words of one run of a case.  */
struct run_words
{
  int count;
  char word[MAX_ARGS][MAX_TEXT];
  int stop_after; /* 0: until -1 */
};

static int
split_runs (const char *text, struct run_words runs[MAX_RUNS])
{
  int nruns = 0;
  const char *p = text;

  memset (runs, 0, sizeof (struct run_words) * MAX_RUNS);
  for (;;)
    {
      struct run_words *run = &runs[nruns];
      size_t len;

      while (*p == ' ')
        p++;
      if (*p == '\0' || *p == '|')
        {
          if (run->count == 0)
            {
              fprintf (stderr, "bad case text: %s\n", text);
              exit (2);
            }
          nruns++;
          if (*p == '\0')
            return nruns;
          if (nruns == MAX_RUNS)
            {
              fprintf (stderr, "too many runs: %s\n", text);
              exit (2);
            }
          p++;
          continue;
        }
      len = strcspn (p, " |");
      if (p[0] == '#')
        run->stop_after = atoi (p + 1);
      else if (run->count == MAX_ARGS - 1 || len >= MAX_TEXT)
        {
          fprintf (stderr, "case too large: %s\n", text);
          exit (2);
        }
      else if (len == 2 && strncmp (p, "''", 2) == 0)
        run->word[run->count++][0] = '\0';
      else
        {
          memcpy (run->word[run->count], p, len);
          run->word[run->count++][len] = '\0';
        }
      p += len;
    }
}

/* Standard error goes to a temporary file for the length of one call.  */
static FILE *capture_file;
static int saved_stderr = -1;

static void
capture_begin (void)
{
  fflush (stderr);
  capture_file = tmpfile ();
  saved_stderr = dup (2);
  if (capture_file == NULL || saved_stderr < 0
      || dup2 (fileno (capture_file), 2) < 0)
    {
      perror ("capture");
      exit (2);
    }
}

static void
capture_end (char *text, size_t size)
{
  size_t got;

  fflush (stderr);
  dup2 (saved_stderr, 2);
  close (saved_stderr);
  rewind (capture_file);
  got = fread (text, 1, size - 1, capture_file);
  text[got] = '\0';
  fclose (capture_file);
}

/* Brings a message of the C library into the embedded scanner's style:
   `name' instead of 'name', a bare character after "-- ", and no list of
   candidates after "is ambiguous".  */
static void
normalise_reference (char *message)
{
  char out[MAX_TEXT];
  char *line = message;
  size_t used = 0;

  out[0] = '\0';
  while (*line != '\0')
    {
      char buf[MAX_TEXT];
      char *end = strchr (line, '\n');
      size_t len = end != NULL ? (size_t) (end - line) : strlen (line);
      char *p;

      memcpy (buf, line, len);
      buf[len] = '\0';
      if ((p = strstr (buf, "; possibilities:")) != NULL)
        *p = '\0';
      if ((p = strstr (buf, "option '")) != NULL)
        p[7] = '`';
      len = strlen (buf);
      if (len >= 7 && strncmp (buf + len - 7, " -- '", 5) == 0
          && buf[len - 1] == '\'')
        {
          /* " -- 'c'" becomes " -- c".  */
          buf[len - 3] = buf[len - 2];
          buf[len - 2] = '\0';
        }
      used += (size_t) snprintf (out + used, sizeof out - used, "%s%s", buf,
                                 end != NULL ? "\n" : "");
      if (end == NULL)
        break;
      line = end + 1;
    }
  strcpy (message, out);
}

/* One call of the scanner on the vector from element `at`, into the next
   step of the record.  Returns the value.  */
static int
record_step (const struct side *side, const char *optstring, int argc,
             char **argv, int at, const int *flag, struct run_record *rec)
{
  struct step *s = &rec->step[rec->steps++];
  struct scan_view view;
  int longind = -1;

  capture_begin ();
  s->value = side->step (argc - at, argv + at, optstring, &longind, &view);
  capture_end (s->message, sizeof s->message);
  s->optarg_null = view.optarg == NULL;
  if (view.optarg != NULL)
    snprintf (s->optarg, sizeof s->optarg, "%s", view.optarg);
  s->optind = view.optind;
  s->optopt = view.optopt;
  s->longind = longind;
  s->flag = *flag;
  if (side == &reference)
    normalise_reference (s->message);
  return s->value;
}

/* Runs the scan of one vector on one side; with a rest string, then the
   scan of the rest from index `restart`.  */
static void
run_side (const struct side *side, const struct diff_case *c,
          const char *rest, const struct run_words *words, int restart,
          struct run_record *rec)
{
  char *argv[MAX_ARGS + 1];
  char *original[MAX_ARGS];
  int argc = words->count;
  int flag = -1;
  int at = 0;
  int i;
  int j;

  /* Fresh heap copies for every run: a scan that kept a pointer into the
     last run's vector would be caught by the address sanitizer.  */
  for (i = 0; i < argc; i++)
    {
      argv[i] = malloc (strlen (words->word[i]) + 1);
      if (argv[i] == NULL)
        exit (2);
      strcpy (argv[i], words->word[i]);
      original[i] = argv[i];
    }
  argv[argc] = NULL;

  memset (rec, 0, sizeof *rec);
  rec->rest_step = -1;
  side->start (c->opterr, c->longopts, &flag);
  while (rec->steps < MAX_STEPS
         && (words->stop_after == 0 || rec->steps < words->stop_after))
    if (record_step (side, rec->rest_step < 0 ? c->optstring : rest, argc,
                     argv, at, &flag, rec)
        == -1)
      {
        if (rest == NULL || rec->rest_step >= 0)
          break;
        /* The rest begins where the scan stopped; the index of a scan of
           the rest counts from there.  */
        at = rec->step[rec->steps - 1].optind;
        rec->rest_step = rec->steps;
        rec->rest_at = at;
        side->restart (restart);
      }

  rec->argc = argc;
  for (i = 0; i < argc; i++)
    {
      rec->order[i] = -1;
      for (j = 0; j < argc; j++)
        if (argv[i] == original[j])
          rec->order[i] = j;
    }
  for (i = 0; i < argc; i++)
    free (original[i]);
}

static void
print_value (FILE *out, int value)
{
  if (value > ' ' && value < 127)
    fprintf (out, "'%c'", value);
  else
    fprintf (out, "%d", value);
}

static void
print_step (FILE *out, const struct step *s)
{
  fprintf (out, "      ");
  print_value (out, s->value);
  if (s->optarg_null)
    fprintf (out, " optarg=null");
  else
    fprintf (out, " optarg=\"%s\"", s->optarg);
  fprintf (out, " optind=%d longind=%d flag=%d", s->optind, s->longind,
           s->flag);
  if (s->value == '?' || s->value == ':')
    fprintf (out, " optopt=%d", s->optopt);
  if (s->message[0] != '\0')
    {
      const char *p;

      fprintf (out, " message=\"");
      for (p = s->message; *p != '\0'; p++)
        if (*p == '\n')
          fprintf (out, "\\n");
        else
          fputc (*p, out);
      fprintf (out, "\"");
    }
  fprintf (out, "\n");
}

static void
print_record (FILE *out, const char *who, const struct run_record *rec,
              const struct run_words *words)
{
  int i;

  fprintf (out, "    %s:\n", who);
  for (i = 0; i < rec->steps; i++)
    {
      if (i == rec->rest_step)
        fprintf (out, "      rest, from element %d:\n", rec->rest_at);
      print_step (out, &rec->step[i]);
    }
  fprintf (out, "      argv:");
  for (i = 0; i < rec->argc; i++)
    fprintf (out, " %s", rec->order[i] >= 0 ? words->word[rec->order[i]]
                                             : "(lost)");
  fprintf (out, "\n");
}

/* The differences between two records, as text; empty when they agree.
   optopt counts only after an error, the only time it has a meaning.  */
static void
compare (const struct run_record *want, const struct run_record *got,
         char *diff, size_t size)
{
  int i;
  size_t used = 0;

#define NOTE(...)                                                            \
  (used += (size_t) snprintf (diff + used, used < size ? size - used : 0,   \
                              __VA_ARGS__))

  diff[0] = '\0';
  if (want->steps != got->steps)
    NOTE ("      %d calls instead of %d\n", got->steps, want->steps);
  for (i = 0; i < want->steps && i < got->steps; i++)
    {
      const struct step *w = &want->step[i];
      const struct step *g = &got->step[i];

      if (w->value != g->value)
        NOTE ("      call %d: value %d instead of %d\n", i + 1, g->value,
              w->value);
      if (w->optarg_null != g->optarg_null
          || strcmp (w->optarg, g->optarg) != 0)
        NOTE ("      call %d: optarg differs\n", i + 1);
      if (w->optind != g->optind)
        NOTE ("      call %d: optind %d instead of %d\n", i + 1, g->optind,
              w->optind);
      if ((w->value == '?' || w->value == ':') && w->optopt != g->optopt)
        NOTE ("      call %d: optopt %d instead of %d\n", i + 1, g->optopt,
              w->optopt);
      if (w->longind != g->longind)
        NOTE ("      call %d: longind %d instead of %d\n", i + 1, g->longind,
              w->longind);
      if (w->flag != g->flag)
        NOTE ("      call %d: flag %d instead of %d\n", i + 1, g->flag,
              w->flag);
      if (strcmp (w->message, g->message) != 0)
        NOTE ("      call %d: message differs\n", i + 1);
    }
  if (want->rest_step != got->rest_step)
    NOTE ("      the rest is scanned from call %d instead of %d\n",
          got->rest_step + 1, want->rest_step + 1);
  if (want->argc != got->argc
      || memcmp (want->order, got->order, sizeof want->order) != 0)
    NOTE ("      final argv order differs\n");
#undef NOTE
}

/* Runs one case on the reference and on one embedded copy, with a rest
   string once for each index the scan of the rest starts from (0: a fresh
   scan, 1: the scan carried on); returns the number of failures.  */
static int
run_case (const struct diff_case *c, const char *rest,
          const struct side *side)
{
  static struct run_words words[MAX_RUNS];
  static struct run_record want[MAX_RUNS];
  static struct run_record got[MAX_RUNS];
  char diff[4 * MAX_TEXT];
  int nruns = split_runs (c->runs, words);
  int differing = 0;
  int restart;
  int r;

  for (restart = 0; restart < (rest != NULL ? 2 : 1); restart++)
    {
      for (r = 0; r < nruns; r++)
        run_side (&reference, c, rest, &words[r], restart, &want[r]);
      for (r = 0; r < nruns; r++)
        run_side (side, c, rest, &words[r], restart, &got[r]);

      for (r = 0; r < nruns; r++)
        {
          compare (&want[r], &got[r], diff, sizeof diff);
          if (diff[0] == '\0')
            continue;
          differing = 1;
          printf ("%s: case \"%s\", run %d",
                  c->explained != NULL ? "EXPLAINED" : "DIFFERENCE", c->name,
                  r + 1);
          if (rest != NULL)
            printf (", rest from index %d", restart);
          printf (" (%s):\n%s", side->name, diff);
          if (c->explained != NULL)
            printf ("    why: %s\n", c->explained);
          print_record (stdout, reference.name, &want[r], &words[r]);
          print_record (stdout, side->name, &got[r], &words[r]);
        }
    }
  if (c->explained != NULL && !differing)
    {
      printf ("STALE: case \"%s\" (%s) no longer differs: %s\n", c->name,
              side->name, c->explained);
      return 1;
    }
  return c->explained == NULL ? differing : 0;
}

/* Two copies of the scanner keep their own state: a scan started on one
   continues where it was after a whole scan on the other.  */
static int
check_separate_states (void)
{
  char a0[] = "prog", a1[] = "-ab";
  char b0[] = "prog", b1[] = "-vx", b2[] = "rest";
  char *argv_a[] = { a0, a1, NULL };
  char *argv_b[] = { b0, b1, b2, NULL };
  struct scan_view view;
  int longind;
  int failures = 0;
  int first;
  int c;

  embedded_a_start (1, general, NULL);
  first = embedded_a_step (2, argv_a, OPTS, &longind, &view);
  embedded_b_start (1, general, NULL);
  while ((c = embedded_b_step (3, argv_b, OPTS, &longind, &view)) != -1)
    continue;
  if (view.optind != 2)
    failures++;
  c = embedded_a_step (2, argv_a, OPTS, &longind, &view);
  if (first != 'a' || c != 'b' || view.optind != 2)
    failures++;
  if (embedded_a_step (2, argv_a, OPTS, &longind, &view) != -1)
    failures++;
  if (failures != 0)
    printf ("DIFFERENCE: the two copies of the scanner share their state\n");
  return failures;
}

int
main (void)
{
  size_t ncases = sizeof cases / sizeof cases[0];
  size_t i;
  int failures = 0;
  int s;

  /* The C library would otherwise stop at the first non-option.  */
  unsetenv ("POSIXLY_CORRECT");

  for (s = 0; s < 2; s++)
    for (i = 0; i < ncases; i++)
      failures += run_case (&cases[i], NULL, &embedded[s]);
#if SCAN_IN_ORDER
  for (s = 0; s < 2; s++)
    for (i = 0; i < sizeof in_order_cases / sizeof in_order_cases[0]; i++)
      {
        const struct in_order_case *o = &in_order_cases[i];
        const struct diff_case c
          = { o->name, o->optstring, o->longopts, o->opterr, o->runs, NULL };

        failures += run_case (&c, o->rest, &embedded[s]);
      }
  ncases += sizeof in_order_cases / sizeof in_order_cases[0];
#endif
  failures += check_separate_states ();

  printf ("%lu cases, %d failing\n", (unsigned long) ncases, failures);
  return failures == 0 ? 0 : 1;
}
