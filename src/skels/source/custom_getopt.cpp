/*
 * Holds the C text of a getopt_long-style scanner and binds its placeholders to the fields of a
 * template class. In the written C, custom_getopt_long copies the custom_ variables into a static
 * record, runs one step and copies the results back. A step calls shuffle_argv when no
 * short-option cluster is pending, then the long or short check. Skipped non-options wait in
 * [first_nonopt, last_nonopt) until exchange moves them: for "prog a -x b", the call after -x
 * turns argv into "prog -x a b" and returns -1 with custom_optind 2. Scanning another vector needs
 * custom_optind set to 0 first.
 */
#include "skels/source/custom_getopt.h"

namespace {

// The scanner scans like the C library's getopt_long in its permuting mode.
// Its scan state lives in one static record and persists between calls; an
// index of 0 sets it up afresh, which is how the parse function restarts the
// scan on every run.  "--name=" gives an empty argument, as the C library
// does, rather than taking the next element.
//
// With in_order, the text also scans in order when the short-option string
// begins with "+", as the C library does: a parser with commands reads its
// own options up to the command word that way.  Without it the text is the
// one every other parser has always carried, "+" an option character like
// any other.  A translated parser's scanner prints its messages through the
// program's catalogue, as the rest of the parser does.
const char *const custom_getopt_gen_text = R"text(
/*
 * Command-line scanner of this parser.
 *
 * This scanner was written for quillet, which copies it unchanged into each
 * parser that it generates with --include-getopt, so that the parser needs
 * neither the C library's getopt_long nor <getopt.h>.  It scans like
 * getopt_long in its permuting mode: the options come first, then the other
 * arguments.
$if(in_order)
 * A short-option string that begins with "+" asks, as it does of
 * getopt_long, for a scan in order instead: the first argument that is no
 * option ends the options, and nothing is moved.
$endif
 *
 * Like all the fixed text of quillet's output, it carries no copyright
 * claim: use, copy, modify and distribute it freely, alone or as part of a
 * generated parser.  It is provided "as is", without warranty of any kind.
 *
 * Repeated calls: the scan state is kept between calls, and setting
 * custom_optind to 0 before a call starts a fresh scan, whatever an earlier
 * scan left behind.  So the parser can run several times in one program, on
 * the command line and on argument vectors of its own.
$if(in_order)
 * Whether a scan goes in order is settled by the call that starts it: a
 * scan carried on with custom_optind set to another index keeps its order,
 * whatever string the later calls pass.
$endif
 */

/* Besides the standard headers included at the top of this file, the
   scanner needs nothing: what <getopt.h> would declare is declared here,
   so this text must not be combined with <getopt.h>.  */

struct option
{
  const char *name;
  int has_arg;
  int *flag;
  int val;
};

#ifndef no_argument
#define no_argument 0
#endif

#ifndef required_argument
#define required_argument 1
#endif

#ifndef optional_argument
#define optional_argument 2
#endif

/* The state of a scan.  */
struct custom_getopt_data
{
  /* The caller's view of the scan, copied in and out around each call.  */
  int custom_optind;
  int custom_opterr;
  int custom_optopt;
  char *custom_optarg;

  /* True once the scan has been set up.  */
  int initialized;
$if(in_order)

  /* True when the scan goes in order: the short-option string of the call
     that set it up began with "+".  */
  int in_order;
$endif

  /* The rest of the cluster of short options being scanned; null or empty
     when the next element is to be taken.  */
  char *nextchar;

  /* The elements from first_nonopt up to (not including) last_nonopt are
     non-options that were skipped and wait to be moved behind the options
     that follow them.  */
  int first_nonopt;
  int last_nonopt;
};

/* The argument of the option just returned, or null.  */
static char *custom_optarg;

/* Index of the next element to scan; 0 starts a fresh scan.  */
static int custom_optind = 1;

/* When non-zero, errors are reported on standard error.  */
static int custom_opterr = 1;

/* The option character of the last error.  */
static int custom_optopt = '?';

/* Exchanges the block of skipped non-options, [first_nonopt, last_nonopt),
   with the block of options after it, [last_nonopt, custom_optind), each
   block keeping its inner order, without extra memory.  */
static void
exchange (char **argv, struct custom_getopt_data *d)
{
  int bottom = d->first_nonopt;
  int middle = d->last_nonopt;
  int top = d->custom_optind;
  char *tem;
  int len;
  int i;

  /* The shorter block is swapped with the far end of the longer one, which
     puts it in its final place; what is left is again two adjacent blocks
     in the wrong order.  */
  while (top > middle && middle > bottom)
    {
      if (top - middle > middle - bottom)
        {
          /* The non-options are fewer: they go to the top.  */
          len = middle - bottom;
          for (i = 0; i < len; i++)
            {
              tem = argv[bottom + i];
              argv[bottom + i] = argv[top - len + i];
              argv[top - len + i] = tem;
            }
          top -= len;
        }
      else
        {
          /* The options are fewer: they go to the bottom.  */
          len = top - middle;
          for (i = 0; i < len; i++)
            {
              tem = argv[bottom + i];
              argv[bottom + i] = argv[middle + i];
              argv[middle + i] = tem;
            }
          bottom += len;
        }
    }

  d->first_nonopt += d->custom_optind - d->last_nonopt;
  d->last_nonopt = d->custom_optind;
}

/* Sets up a fresh scan.  */
static void
custom_getopt_initialize (struct custom_getopt_data *d)
{
  if (d->custom_optind == 0)
    d->custom_optind = 1;
  d->first_nonopt = d->custom_optind;
  d->last_nonopt = d->custom_optind;
  d->nextchar = 0;
  d->initialized = 1;
}

/* True when the element at the current index is not an option: it does not
   begin with "-", or it is "-" alone.  */
#define NONOPTION_P \
  (argv[d->custom_optind][0] != '-' || argv[d->custom_optind][1] == '\0')

/* Moves on to the next option element, gathering the non-options met on the
   way behind the options.  Returns -1 when no option is left (the index then
   points at the first non-option, if any), else 0 with nextchar at the text
   of the option.  */
static int
shuffle_argv (int argc, char **argv, const struct option *longopts,
              struct custom_getopt_data *d)
{
  /* The caller may have moved the index back.  */
  if (d->last_nonopt > d->custom_optind)
    d->last_nonopt = d->custom_optind;
  if (d->first_nonopt > d->custom_optind)
    d->first_nonopt = d->custom_optind;

$if(in_order)
  /* In order, the first non-option ends the options and the index stays at
     it.  Such a scan never skips a non-option, so nothing below is gathered
     or moved.  */
  if (d->in_order && d->custom_optind < argc && NONOPTION_P)
    return -1;

$endif
  if (d->first_nonopt != d->last_nonopt && d->last_nonopt != d->custom_optind)
    /* Options came after the skipped non-options: move them in front.  */
    exchange (argv, d);
  else if (d->last_nonopt != d->custom_optind)
    /* Options came after the last skip: the next non-options start here.  */
    d->first_nonopt = d->custom_optind;

  /* Skip the non-options that follow.  */
  while (d->custom_optind < argc && NONOPTION_P)
    d->custom_optind++;
  d->last_nonopt = d->custom_optind;

  /* "--" ends the options: it is skipped like an option, and whatever
     follows it counts as non-options.  */
  if (d->custom_optind < argc && strcmp (argv[d->custom_optind], "--") == 0)
    {
      d->custom_optind++;
      if (d->first_nonopt != d->last_nonopt
          && d->last_nonopt != d->custom_optind)
        exchange (argv, d);
      else if (d->first_nonopt == d->last_nonopt)
        d->first_nonopt = d->custom_optind;
      d->last_nonopt = argc;
      d->custom_optind = argc;
    }

  /* No option is left: point at the first non-option.  */
  if (d->custom_optind >= argc)
    {
      if (d->first_nonopt != d->last_nonopt)
        d->custom_optind = d->first_nonopt;
      return -1;
    }

  /* Skip the "-", or the "--" of a long option.  */
  d->nextchar = argv[d->custom_optind] + 1;
  if (longopts != 0 && argv[d->custom_optind][1] == '-')
    d->nextchar++;
  return 0;
}

/* Scans the long option at nextchar (its element without the "--").  */
static int
check_long_opt (int argc, char **argv, const char *optstring,
                const struct option *longopts, int *longind,
                int print_errors, struct custom_getopt_data *d)
{
  char *nameend;
  size_t namelen;
  const struct option *p;
  const struct option *pfound = 0;
  int exact = 0;
  int ambig = 0;
  int indfound = -1;
  int option_index;

  /* The name ends at "=" or at the end of the element.  */
  for (namelen = 0;
       d->nextchar[namelen] != '\0' && d->nextchar[namelen] != '=';
       namelen++)
    continue;
  nameend = d->nextchar + namelen;

  /* A full name wins at once.  An abbreviation must belong to one entry, or
     to entries that all have the same argument kind, flag and value.  */
  for (p = longopts, option_index = 0; p->name != 0; p++, option_index++)
    if (strncmp (p->name, d->nextchar, namelen) == 0)
      {
        if (namelen == strlen (p->name))
          {
            pfound = p;
            indfound = option_index;
            exact = 1;
            break;
          }
        else if (pfound == 0)
          {
            pfound = p;
            indfound = option_index;
          }
        else if (pfound->has_arg != p->has_arg || pfound->flag != p->flag
                 || pfound->val != p->val)
          ambig = 1;
      }

  if (ambig && !exact)
    {
      if (print_errors)
        fprintf (stderr, ${feat.tr_format}"%s: option `%s' is ambiguous\n"${feat.tr_end},
                 argv[0], argv[d->custom_optind]);
      d->nextchar = 0;
      d->custom_optind++;
      d->custom_optopt = 0;
      return '?';
    }

  if (pfound == 0)
    {
      if (print_errors)
        fprintf (stderr, ${feat.tr_format}"%s: unrecognized option `--%s'\n"${feat.tr_end},
                 argv[0], d->nextchar);
      d->nextchar = 0;
      d->custom_optind++;
      d->custom_optopt = 0;
      return '?';
    }

  d->nextchar = 0;
  d->custom_optind++;
  if (*nameend == '=')
    {
      /* "--name=value": the value is the argument, even when it is empty.  */
      if (pfound->has_arg == no_argument)
        {
          if (print_errors)
            fprintf (stderr, ${feat.tr_format}"%s: option `--%s' doesn't allow an argument\n"${feat.tr_end},
                     argv[0], pfound->name);
          d->custom_optopt = pfound->val;
          return '?';
        }
      d->custom_optarg = nameend + 1;
    }
  else if (pfound->has_arg == required_argument)
    {
      /* "--name value": the next element is the argument.  */
      if (d->custom_optind >= argc)
        {
          if (print_errors)
            fprintf (stderr, ${feat.tr_format}"%s: option `%s' requires an argument\n"${feat.tr_end},
                     argv[0], argv[d->custom_optind - 1]);
          d->custom_optopt = pfound->val;
          return optstring[0] == ':' ? ':' : '?';
        }
      d->custom_optarg = argv[d->custom_optind];
      d->custom_optind++;
    }
  /* An optional argument is only ever taken from the text after "=".  */

  if (longind != 0)
    *longind = indfound;
  if (pfound->flag != 0)
    {
      *(pfound->flag) = pfound->val;
      return 0;
    }
  return pfound->val;
}

/* Scans the next character of the cluster of short options at nextchar.  */
static int
check_short_opt (int argc, char **argv, const char *optstring,
                 int print_errors, struct custom_getopt_data *d)
{
  char c = *d->nextchar++;
  const char *temp = strchr (optstring, c);

  /* After the last character of the cluster, move on to the next element.  */
  if (*d->nextchar == '\0')
    d->custom_optind++;

  if (temp == 0 || c == ':')
    {
      if (print_errors)
        fprintf (stderr, ${feat.tr_format}"%s: invalid option -- %c\n"${feat.tr_end}, argv[0], c);
      d->custom_optopt = c;
      return '?';
    }

  if (temp[1] == ':')
    {
      if (temp[2] == ':')
        {
          /* An optional argument: only the rest of the cluster.  */
          if (*d->nextchar != '\0')
            {
              d->custom_optarg = d->nextchar;
              d->custom_optind++;
            }
        }
      else if (*d->nextchar != '\0')
        {
          /* A required argument: the rest of the cluster ...  */
          d->custom_optarg = d->nextchar;
          d->custom_optind++;
        }
      else if (d->custom_optind >= argc)
        {
          if (print_errors)
            fprintf (stderr, ${feat.tr_format}"%s: option requires an argument -- %c\n"${feat.tr_end},
                     argv[0], c);
          d->custom_optopt = c;
          d->nextchar = 0;
          return optstring[0] == ':' ? ':' : '?';
        }
      else
        {
          /* ... or the next element.  */
          d->custom_optarg = argv[d->custom_optind];
          d->custom_optind++;
        }
      /* The argument ends the cluster.  */
      d->nextchar = 0;
    }
  return c;
}

/* One step of the scan on the given state.  */
static int
getopt_internal_r (int argc, char **argv, const char *optstring,
                   const struct option *longopts, int *longind,
                   struct custom_getopt_data *d)
{
  int print_errors = d->custom_opterr;

  /* A leading ":" silences the messages and asks for ':' when an argument
     is missing.  */
  if (optstring[0] == ':')
    print_errors = 0;

  if (argc < 1)
    return -1;

  d->custom_optarg = 0;

  if (d->custom_optind == 0 || !d->initialized)
$if(in_order)
    {
      custom_getopt_initialize (d);
      d->in_order = optstring[0] == '+';
    }

  /* The "+" is no option character, and a ":" after it means what a
     leading ":" means.  */
  if (optstring[0] == '+')
    {
      optstring++;
      if (optstring[0] == ':')
        print_errors = 0;
    }
$else
    custom_getopt_initialize (d);
$endif

  if (d->nextchar == 0 || *d->nextchar == '\0')
    {
      if (shuffle_argv (argc, argv, longopts, d) != 0)
        return -1;
      if (longopts != 0 && argv[d->custom_optind][1] == '-')
        return check_long_opt (argc, argv, optstring, longopts, longind,
                               print_errors, d);
    }

  return check_short_opt (argc, argv, optstring, print_errors, d);
}

/* Runs one step of the scan on the static state, seen through the
   custom_ variables.  */
static int
custom_getopt_internal (int argc, char **argv, const char *optstring,
                        const struct option *longopts, int *longind)
{
  /* Zero at start-up; set up by the first call, or by any call made with
     custom_optind 0.  */
  static struct custom_getopt_data getopt_data;
  int result;

  getopt_data.custom_optind = custom_optind;
  getopt_data.custom_opterr = custom_opterr;
  result = getopt_internal_r (argc, argv, optstring, longopts, longind,
                              &getopt_data);
  custom_optind = getopt_data.custom_optind;
  custom_optarg = getopt_data.custom_optarg;
  custom_optopt = getopt_data.custom_optopt;
  return result;
}

/* Returns the next option of argv, as getopt_long does: the option
   character, or for a long option its value (0 after storing the value
   through its flag pointer), with *longind set to its index in longopts;
   '?' on an error (':' for a missing argument when optstring begins with
   ":"); -1 when no option is left, custom_optind then pointing at the
   first of the remaining arguments.  The order of argv may change.  */
static int
custom_getopt_long (int argc, char **argv, const char *optstring,
                    const struct option *longopts, int *longind)
{
  return custom_getopt_internal (argc, argv, optstring, longopts, longind);
}
)text";

}  // namespace

// Ties the names used in the text to members: in_order decides the $if blocks, and feat supplies
// the tr_format and tr_end pieces that stand around the format string of each message. The strings
// in the table must match the names in the text, so a rename has to be made in both. The in_order
// blocks belong together: the one in the record declares the C field that the blocks in
// shuffle_argv and getopt_internal_r use, so taking that one out alone would leave C that does not
// compile. A new message needs both feat pieces around its format to be translated like the
// others.
const skel::layout<custom_getopt_gen_gen_class> &custom_getopt_gen_gen_class::layout() {
  // Built on the first call and kept for later ones, since a static local is initialised once,
  // even when threads race to it. The table holds pointers to members, not values, so the one
  // layout serves objects with different settings: one with in_order true and one with it false
  // share it. feat is a record, hence the extra features_record() in its entry and the dotted
  // names in the text. The text is a raw string, so its \n, '\0' and the backslash that continues
  // the NONOPTION_P macro reach the generated C as written; doubling them here would change that
  // C.
  static const skel::layout<custom_getopt_gen_gen_class> compiled(
      "custom_getopt_gen", custom_getopt_gen_text,
      {{"in_order", &custom_getopt_gen_gen_class::in_order},
       {"feat", &custom_getopt_gen_gen_class::feat, features_record()}});
  // Returned by reference, which stays valid after the call because the layout is static; with an
  // automatic variable in its place the caller would be left with a dangling reference. The layout
  // is const and shared by every object of the class, so what differs from one generated parser to
  // another belongs in the object's fields, not here.
  return compiled;
}
