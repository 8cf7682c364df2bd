/*
 * Holds the C text from which a generated parser gets the code that sets up, fills, checks, saves
 * and releases its options' fields, and ties each text to the class that fills its holes. Some
 * texts are a few statements for one option, others whole support functions. A multiple option's
 * list starts zeroed; update_multiple_arg_temp splits each argument, makes places with add_value
 * and converts through update_arg what is not a plain string. At the end of the call
 * update_multiple_arg settles the default, and only then may the call's count join the
 * structure's. free_list takes the call's values back instead.
 */
#include "skels/source/storage.h"

namespace {

// One line without line feed: the filler ends it.
const char *const counter_init_text = R"(
${struct_var}->${name}_${kind}_counter = 0 ;)";

// An option without a line in the help array points at an empty text.
const char *const init_args_info_text = R"(
args_info->${var_name}_help = $if(help_array)${help_array}[${help_index}]$else""$endif ;
$if(multiple)
args_info->${var_name}_min = ${multiple_min};
args_info->${var_name}_max = ${multiple_max};
$endif
)";

// One line without line feed: the filler ends it.
const char *const multiple_opt_list_text = R"(
struct generic_list ${var_name}_list = { 0, 0, 0, 0, 0, 0, 0, 0 };)";

// The second argument tells free_list whether the values are pointers that it must free one by
// one. It has to be 0 for a numeric option: with 1, the function would read the numbers as char
// pointers and free them. For var_name "files" and a string option the line becomes free_list
// (&files_list, 1 );
const char *const free_list_text = R"(
free_list (&${var_name}_list, $if(is_string)1 $else0 $endif);
)";

// The end of a parse call for a multiple option with a default.  Ends
// without line feed: the filler ends the last line.
const char *const multiple_fill_array_text = R"(
multiple_default_value.$if(arg_type == "ARG_STRING")default_$endif${type_name}_arg = ${default_value};
if (update_multiple_arg((void *)&(args_info->${var_name}_arg),
  &(args_info->${var_name}_orig), args_info->${var_name}_given,
  local_args_info.${var_name}_given, &multiple_default_value,
  ${arg_type}, &${var_name}_list))
  {
    local_args_info.${var_name}_given = 0;
    error_occurred = 1;
  })";

// Ends without line feed: the filler ends the last line.
const char *const update_given_text = R"(
args_info->${var_name}_given += local_args_info.${var_name}_given;)";

// The test of one string option, which only raises default_lost. That variable is declared in the
// block of string_defaults_check_text, so these lines compile only where that text places them,
// through its lost callback. Several lost copies thus lead to one message.
const char *const string_default_lost_text = R"(
if (! args_info->${var_name}_arg)
  default_lost = 1;
)";

// A string default is copied when the structure is initialized and when
// a group is reset; a copy that memory could not be found for leaves the
// field null, which the parse call reports at its end: a caller reads such
// a field without testing it.
const char *const string_defaults_check_text = R"(
{
  /* a string option with a default has a copy of it or of its argument */
  int default_lost = 0;
  $[lost]
  if (default_lost)
    {
      fprintf (stderr, ${feat.tr_format}"%s: out of memory\n"${feat.tr_end}, package_name);
      error_occurred = 1;
    }
}
)";

// A flag is left out when its value equals its default, even if it was given: with a default of 0,
// two passes through the toggle in update_arg bring the flag back to 0 while its count is not 0.
// The comparison of orig_field is made on the text of the expression while generating, not on a
// value at run time: the exact text "0" stands for an option without raw text, and then the values
// array is passed as 0 too.
const char *const file_save_text = R"(
if (${given_field}$if(flag_field) && ${flag_field} != ${flag_default}$endif)
$if(orig_field == "0")
  write_into_file(outfile, "${long_name}", 0, 0 );
$else
  write_into_file(outfile, "${long_name}", ${orig_field}, ${values_array});
$endif
)";

// There is no test of the given count here, since the count itself is passed as the number of
// occurrences. A default that update_multiple_arg stored by itself leaves that count at 0, so it
// is not part of what is passed. An option without argument has no arrays to name, and its count
// alone describes it.
const char *const file_save_multiple_text = R"(
$if(has_arg)
write_multiple_into_file(outfile, args_info->${var_name}_given, "${long_name}", args_info->${var_name}_orig, ${values_array});
$else
write_multiple_into_file(outfile, args_info->${var_name}_given, "${long_name}", 0, 0);
$endif
)";

// The union always has its two string members, so it is never empty, whatever types the parser
// uses. The const one lets a string literal be assigned as a default without a cast, and
// longlong_arg keeps its name where it is only a long, so that code using it needs no second form.
// In generic_list, arg_type is a plain int because this text does not know the name of the
// parser's own enum; free_list casts it back. The struct's eight members match the eight zeros in
// multiple_opt_list_text, so a change to one needs a look at the other.
const char *const generic_list_text = R"(
union generic_value {
$if(has_int)
    int int_arg;
$endif
$if(feat.has_arg_short)
    short short_arg;
$endif
$if(feat.has_arg_long)
    long long_arg;
$endif
$if(feat.has_arg_float)
    float float_arg;
$endif
$if(feat.has_arg_double)
    double double_arg;
$endif
$if(feat.has_arg_longdouble)
    long double longdouble_arg;
$endif
$if(feat.has_arg_longlong)
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
    long long int longlong_arg;
#else
    long longlong_arg;
#endif
$endif
    char *string_arg;
    const char *default_string_arg;
};
$if(feat.has_multiple_options_with_type)

/** @brief the values that one parse call appends to the arrays of a
    multiple option in the structure: they go straight there, after the
    values of earlier calls, and count only when the call ends well (the
    arrays double when full: a few allocations for all the values of a
    call instead of one for each) */
struct generic_list
{
  void *field;          /* the value array's field; null until the call's first value */
  char ***orig_field;   /* the raw-text array's field */
  char *values;         /* the value array (what the field holds) */
  size_t value_size;    /* the size of one value */
  int arg_type;         /* the type of the values */
  unsigned int first;   /* the place of the call's first value */
  unsigned int count;   /* the values the call appended */
  unsigned int size;    /* the places that both arrays have for certain */
};
$endif
)";

// With the values red, green and grey, "r" gives 0, "green" gives 1 as an exact match, "gre" gives
// -2 and "blue" gives -1. An empty argument starts every value, so it is ambiguous among several
// values, but selects the value when there is just one. The inner loop cannot run past a value's
// end: it goes on only while val has a character and the value has the same one, so it stops at
// the value's terminator at the latest.
const char *const check_possible_values_text = R"(
/**
 * @brief the index of the accepted value that val selects: the value equal
 * to val, else the only value that starts with val
 * @param val the argument (may be null)
 * @param values the accepted values, ending with a null pointer
 * @return the index; -1 when nothing matches or val is null, -2 when val
 * starts several values and equals none
 */
static int
check_possible_values(const char *val, const char *values[])
{
  int i, found, last;

  if (!val)   /* otherwise the comparison below reads through null */
    return -1; /* -1 means no argument for the option */

  found = last = 0;

  /* each value is compared with val in one pass, as far as they agree:
     most values differ from it at their first character */
  for (i = 0; values[i]; ++i)
    {
      const char *value = values[i];
      size_t k = 0;

      while (val[k] != '\0' && val[k] == value[k])
        ++k;
      if (val[k] == '\0') /* val starts this value */
        {
          if (value[k] == '\0')
            return i; /* an exact match wins over other prefixes */
          ++found;
          last = i;
        }
    }

  if (found == 1) /* one match: OK */
    return last;

  return (found ? -2 : -1); /* ambiguous or none matched */
}
)";

// A comma is escaped when the character before it is a backslash.
const char *const multiple_arg_token_text = R"(
/**
 * @brief the first value of a comma-separated argument, in a newly
 * allocated string: the text before the first comma that is not escaped
 * by a backslash, with the backslash of every escaped comma removed.
 * The same scan stores in *end where the value ends (that comma, or the
 * terminator), so that the rest of the argument is found without a
 * second scan, and in *length the length of the value; a null argument
 * stores null.
 * @return the value; null for a null argument, or when memory is exhausted
 */
static char *
get_multiple_arg_token(const char *arg, const char **end, size_t *length)
{
  const char *stop;
  size_t escaped = 0, i, j;
  char *token;

  *end = 0;
  if (!arg)
    return 0;

  for (stop = arg; *stop; ++stop)
    if (*stop == ',')
      {
        if (stop == arg || *(stop - 1) != '\\')
          break;
        ++escaped;
      }
  *end = stop;
  *length = (size_t) (stop - arg) - escaped;

  token = (char *) malloc (*length + 1);
  if (!token)
    return 0;

  if (!escaped)
    {
      /* nothing to unescape: one copy of the text as it stands */
      memcpy (token, arg, (size_t) (stop - arg));
      token[stop - arg] = '\0';
      return token;
    }

  for (i = 0, j = 0; arg + i < stop; ++i)
    if (!(arg[i] == '\\' && arg[i + 1] == ','))
      token[j++] = arg[i];
  token[j] = '\0';

  return token;
}

/**
 * @brief the text after the end of a value that get_multiple_arg_token
 * found: after its unescaped comma
 * @return that text; null when the value ended the argument, when its
 * comma ends the argument, or for a null end
 */
static const char *
get_multiple_arg_token_next(const char *end)
{
  if (!end || !*end || !*(end + 1))
    return 0;

  return end + 1;
}
)";

// The counts and bounds are unsigned and printed as such.  The check that
// the parse function calls is only its first test, small enough for the
// compiler to put in place of each call: an option not given, or without
// bounds, costs no call.
const char *const check_multiple_occurrences_text = R"(
static int
check_multiple_option_occurrences(const char *prog_name, unsigned int option_given, unsigned int min, unsigned int max, const char *option_desc);
static int
report_multiple_option_occurrences(const char *prog_name, unsigned int option_given, unsigned int min, unsigned int max, const char *option_desc);

/**
 * @brief checks the number of occurrences of a multiple option against
 * its bounds (0 for no bound) when it was given and has one
 * @return 1 when a message was printed, else 0
 */
static int
check_multiple_option_occurrences(const char *prog_name, unsigned int option_given, unsigned int min, unsigned int max, const char *option_desc)
{
  if (option_given && (min > 0 || max > 0))
    return report_multiple_option_occurrences (prog_name, option_given, min, max, option_desc);
  return 0;
}

/**
 * @brief checks the number of occurrences of a multiple option given at
 * least once against its bounds (0 for no bound)
 * @return 1 when a message was printed, else 0
 */
static int
report_multiple_option_occurrences(const char *prog_name, unsigned int option_given, unsigned int min, unsigned int max, const char *option_desc)
{
  int error_occurred = 0;

  if (option_given && (min > 0 || max > 0))
    {
      if (min > 0 && max > 0)
        {
          if (min == max)
            {
              /* specific occurrences */
              if (option_given != min)
                {
                  fprintf (stderr, ${feat.tr_format}"%s: %s option occurrences must be %u\n"${feat.tr_end},
                    prog_name, option_desc, min);
                  error_occurred = 1;
                }
            }
          else if (option_given < min || option_given > max)
            {
              /* range occurrences */
              fprintf (stderr, ${feat.tr_format}"%s: %s option occurrences must be between %u and %u\n"${feat.tr_end},
                prog_name, option_desc, min, max);
              error_occurred = 1;
            }
        }
      else if (min > 0)
        {
          /* at least check */
          if (option_given < min)
            {
              fprintf (stderr, ${feat.tr_format}"%s: %s option occurrences must be at least %u\n"${feat.tr_end},
                prog_name, option_desc, min);
              error_occurred = 1;
            }
        }
      else if (max > 0)
        {
          /* at most check */
          if (option_given > max)
            {
              fprintf (stderr, ${feat.tr_format}"%s: %s option occurrences must be at most %u\n"${feat.tr_end},
                prog_name, option_desc, max);
              error_occurred = 1;
            }
        }
    }

  return error_occurred;
}
)";

// A number is rejected when the text holds none (empty or blank), when
// the text is not used up, or when the value does not fit: a decimal short
// or int takes its signed range, a hexadecimal or octal one its unsigned
// range too (a bit pattern such as 0xFFFF fits a short, as in a C
// constant); long and long long take what strtol and strtoll take without
// ERANGE; the floating types reject an overflow only (an underflow, an
// explicit inf or nan pass).
const char *const update_arg_text = R"c(
$if(has_numeric)
#include <errno.h>
#include <limits.h>
$if(feat.has_arg_float)
#include <float.h>
$else
$if(feat.has_arg_double)
#include <float.h>
$endif
$endif

$endif
$if(has_int_or_short)
/**
 * @brief reads the number at the start of text for an int or a short as
 * strtol does (*end at the first character not read): a decimal number
 * must lie in [min, max]; a hexadecimal or octal one without a minus sign
 * may also be a bit pattern up to unsigned_max, as C reads such a
 * constant, and then stands for the negative value of that pattern
 * @return 0 when the number fits (in *number), 1 when it does not
 */
static int
read_int_or_short(const char *text, char **end, long *number,
                  long min, long max, unsigned long unsigned_max)
{
  const char *digit = text;
  int negative = 0;

  /* only blanks and a sign stand before the first digit; a 0 there opens
     a hexadecimal or octal number */
  while (*digit != '\0' && (*digit < '0' || *digit > '9'))
    {
      if (*digit == '-')
        negative = 1;
      ++digit;
    }
#if LONG_MAX > UINT_MAX
  /* a long holds every int and every bit pattern of an unsigned int, and
     strtol's answer to a number beyond a long (LONG_MIN or LONG_MAX) lies
     outside both: the bounds tell all that errno would */
  *number = strtol (text, end, 0);
  if (*digit == '0' && !negative)
    {
      if ((unsigned long) *number > unsigned_max)
        return 1;
      if (*number > max)
        *number = -(long) (unsigned_max - (unsigned long) *number) - 1;
      return 0;
    }
  return (*number < min || *number > max);
#else
  errno = 0;
  if (*digit == '0' && !negative)
    {
      const unsigned long pattern = strtoul (text, end, 0);
      if (errno == ERANGE || pattern > unsigned_max)
        return 1;
      if (pattern <= (unsigned long) max)
        *number = (long) pattern;
      else
        *number = -(long) (unsigned_max - pattern) - 1;
      return 0;
    }
  *number = strtol (text, end, 0);
  return (errno == ERANGE || *number < min || *number > max);
#endif
}

$endif
$if(feat.has_ranges)
/**
 * @brief the range of a numeric option's values: the test that a converted
 * value lies within it (a NaN lies within none), and the bounds as the
 * message of a value outside shows them
 */
struct value_range
{
  int (*holds) (const void *);
$if(feat.translated)
  const char *min; /* as written, 0 for none */
  const char *max;
$else
  const char *bounds;
$endif
};

$endif
/**
 * @brief stores one occurrence of an option in its field and its raw text
 * in orig_field (either may be null), after checking that it is not given
 * more than once and that it is one of its accepted values
$if(feat.has_ranges)
 * and, with a range, that its number lies within it
$endif
 * @return 0 on success (an occurrence kept from an earlier call without
 * override included), 1 on failure (after a message)
 */
static int
update_arg(void *field, char **orig_field,
           unsigned int *field_given, unsigned int *prev_given,
           char *value, const char *possible_values[],
           const char *default_value,
           ${parser_name}_arg_type arg_type,
           int check_ambiguity, int override,
           int no_free, int multiple_option,
           const char *long_opt, char short_opt,
$if(feat.has_ranges)
           const char *additional_error, const struct value_range *range)
$else
           const char *additional_error)
$endif
{
$if(feat.has_options_with_type)
  const char *val = value;
$endif
$if(feat.has_values)
  int found = 0;
$endif
$if(has_numeric)
  char *stop_char = 0;
  int out_of_range = 0;
$endif
$if(!stores_values)
  FIX_UNUSED (field);
$endif
$if(!feat.has_values)
  FIX_UNUSED (possible_values);
  FIX_UNUSED (default_value);
$endif

  if (!multiple_option && prev_given
      && (*prev_given || (check_ambiguity && field_given && *field_given)))
    {
      if (short_opt != '-')
        fprintf (stderr, ${feat.tr_format}"%s: `--%s' (`-%c') option given more than once%s\n"${feat.tr_end},
                 package_name, long_opt, short_opt,
                 (additional_error ? additional_error : ""));
      else
        fprintf (stderr, ${feat.tr_format}"%s: `--%s' option given more than once%s\n"${feat.tr_end},
                 package_name, long_opt,
                 (additional_error ? additional_error : ""));
      return 1; /* failure */
    }
$if(feat.has_values)

  if (possible_values)
    {
      /* an option given without its optional argument is checked with its
         default */
      const char *checked = value ? value : default_value;
      found = check_possible_values (checked, possible_values);
      if (found < 0)
        {
          if (short_opt != '-')
            fprintf (stderr, ${feat.tr_format}"%s: %s argument, \"%s\", for option `--%s' (`-%c')%s\n"${feat.tr_end},
                     package_name, (found == -2) ? ${feat.tr_text}"ambiguous"${feat.tr_end} : ${feat.tr_text}"invalid"${feat.tr_end},
                     (checked ? checked : "(null)"), long_opt, short_opt,
                     (additional_error ? additional_error : ""));
          else
            fprintf (stderr, ${feat.tr_format}"%s: %s argument, \"%s\", for option `--%s'%s\n"${feat.tr_end},
                     package_name, (found == -2) ? ${feat.tr_text}"ambiguous"${feat.tr_end} : ${feat.tr_text}"invalid"${feat.tr_end},
                     (checked ? checked : "(null)"), long_opt,
                     (additional_error ? additional_error : ""));
$if(feat.detailed_errors)
          if (found == -1 && checked)
            {
              const char *nearest = nearest_value (checked, possible_values);

              if (nearest)
                fprintf (stderr, ${feat.tr_format}"%s: did you mean '%s'?\n"${feat.tr_end}, package_name, nearest);
            }
$endif
          return 1; /* failure */
        }
    }
$endif

  /* without override, a value from an earlier call stays and this
     occurrence is not counted */
  if (field_given && *field_given && ! override)
    return 0;
  if (prev_given)
    (*prev_given)++;
  if (field_given)
    (*field_given)++;
$if(feat.has_values)
  /* a unique prefix stands for the whole accepted value */
  if (possible_values)
    val = possible_values[found];
$endif

  /* the value itself, where there is a field for it */
  if (field)
  switch(arg_type) {
$if(feat.has_arg_flag)
  case ARG_FLAG:
    *((int *)field) = !*((int *)field);
    break;
$endif
$if(feat.has_arg_int)
  case ARG_INT:
    if (val)
      {
        long number = 0;
        if (read_int_or_short (val, &stop_char, &number, INT_MIN, INT_MAX, UINT_MAX))
          out_of_range = 1;
        else
          *((int *)field) = (int) number;
      }
    break;
$endif
$if(feat.has_arg_short)
  case ARG_SHORT:
    if (val)
      {
        long number = 0;
        if (read_int_or_short (val, &stop_char, &number, SHRT_MIN, SHRT_MAX, USHRT_MAX))
          out_of_range = 1;
        else
          *((short *)field) = (short) number;
      }
    break;
$endif
$if(feat.has_arg_long)
  case ARG_LONG:
    if (val)
      {
        /* strtol answers a number beyond a long with LONG_MIN or
           LONG_MAX (and sets errno only then): only those answers are
           converted again, with errno cleared, to tell the two apart */
        const long number = strtol (val, &stop_char, 0);
        if (number == LONG_MAX || number == LONG_MIN)
          {
            errno = 0;
            (void) strtol (val, &stop_char, 0);
            out_of_range = (errno == ERANGE);
          }
        if (!out_of_range)
          *((long *)field) = number;
      }
    break;
$endif
$if(feat.has_arg_float)
  case ARG_FLOAT:
    if (val)
      {
        /* strtod answers an overflow with HUGE_VAL (infinite, or at least
           DBL_MAX) and sets errno; only such answers are converted again,
           with errno cleared, to tell an overflow from a number written
           that large */
        const double number = strtod (val, &stop_char);
        if (number >= DBL_MAX || number <= -DBL_MAX)
          {
            errno = 0;
            (void) strtod (val, &stop_char);
            out_of_range = (errno == ERANGE);
          }
        if (out_of_range
            || (number > FLT_MAX && number <= DBL_MAX)
            || (number < -FLT_MAX && number >= -DBL_MAX))
          out_of_range = 1;
        else
          *((float *)field) = (float) number;
      }
    break;
$endif
$if(feat.has_arg_double)
  case ARG_DOUBLE:
    if (val)
      {
        /* strtod answers an overflow with HUGE_VAL (infinite, or at least
           DBL_MAX) and sets errno; only such answers are converted again,
           with errno cleared, to tell an overflow from a number written
           that large */
        const double number = strtod (val, &stop_char);
        if (number >= DBL_MAX || number <= -DBL_MAX)
          {
            errno = 0;
            (void) strtod (val, &stop_char);
            out_of_range = (errno == ERANGE);
          }
        if (!out_of_range)
          *((double *)field) = number;
      }
    break;
$endif
$if(feat.has_arg_longdouble)
  case ARG_LONGDOUBLE:
    if (val)
      {
        long double number;
        errno = 0;
        number = QUILLET_STRTOLD (val, &stop_char);
        if (errno == ERANGE && (number > 1 || number < -1))
          out_of_range = 1;
        else
          *((long double *)field) = number;
      }
    break;
$endif
$if(feat.has_arg_longlong)
  case ARG_LONGLONG:
    if (val)
      {
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
        long long int number;
        errno = 0;
        number = strtoll (val, &stop_char, 0);
        if (errno == ERANGE)
          out_of_range = 1;
        else
          *((long long int *)field) = number;
#else
        long number;
        errno = 0;
        number = strtol (val, &stop_char, 0);
        if (errno == ERANGE)
          out_of_range = 1;
        else
          *((long *)field) = number;
#endif
      }
    break;
$endif
$if(feat.has_arg_enum)
  case ARG_ENUM:
    if (val)
      *((int *)field) = found;
    break;
$endif
$if(feat.has_arg_string)
  case ARG_STRING:
    if (val)
      {
        char *copy = quillet_strdup (val);
        if (!copy)
          {
            fprintf (stderr, ${feat.tr_format}"%s: out of memory\n"${feat.tr_end}, package_name);
            return 1; /* failure */
          }
        if (!no_free && *((char **)field))
          free (*((char **)field)); /* free previous string */
        *((char **)field) = copy;
      }
    break;
$endif
  default:
    break;
  }
$if(has_numeric)

  /* a number must be there (an empty or blank text holds none), use up
     the whole text and fit its type */
  if (stop_char && (stop_char == val || *stop_char != '\0' || out_of_range))
    {
$if(feat.detailed_errors)
      fprintf (stderr, ${feat.tr_format}"%s: invalid numeric value for option `--%s': %s%s\n"${feat.tr_end}, package_name,
               long_opt, val, (additional_error ? additional_error : ""));
$else
      fprintf (stderr, ${feat.tr_format}"%s: invalid numeric value: %s\n"${feat.tr_end}, package_name, val);
$endif
      return 1; /* failure */
    }
$endif
$if(feat.has_ranges)

  /* the number of an option with a range must lie within it */
  if (range && stop_char && ! range->holds (field))
    {
$if(feat.translated)
      /* each kind of range has a message of its own, so that a translation
         places the bounds as its language needs */
      const char *additional = additional_error ? additional_error : "";

      if (short_opt != '-' && range->min && range->max)
        fprintf (stderr, ${feat.tr_format}"%s: argument \"%s\" for option `--%s' (`-%c') is out of range (min=%s max=%s)%s\n"${feat.tr_end},
                 package_name, val, long_opt, short_opt, range->min, range->max, additional);
      else if (short_opt != '-' && range->min)
        fprintf (stderr, ${feat.tr_format}"%s: argument \"%s\" for option `--%s' (`-%c') is out of range (min=%s)%s\n"${feat.tr_end},
                 package_name, val, long_opt, short_opt, range->min, additional);
      else if (short_opt != '-')
        fprintf (stderr, ${feat.tr_format}"%s: argument \"%s\" for option `--%s' (`-%c') is out of range (max=%s)%s\n"${feat.tr_end},
                 package_name, val, long_opt, short_opt, range->max, additional);
      else if (range->min && range->max)
        fprintf (stderr, ${feat.tr_format}"%s: argument \"%s\" for option `--%s' is out of range (min=%s max=%s)%s\n"${feat.tr_end},
                 package_name, val, long_opt, range->min, range->max, additional);
      else if (range->min)
        fprintf (stderr, ${feat.tr_format}"%s: argument \"%s\" for option `--%s' is out of range (min=%s)%s\n"${feat.tr_end},
                 package_name, val, long_opt, range->min, additional);
      else
        fprintf (stderr, ${feat.tr_format}"%s: argument \"%s\" for option `--%s' is out of range (max=%s)%s\n"${feat.tr_end},
                 package_name, val, long_opt, range->max, additional);
$else
      if (short_opt != '-')
        fprintf (stderr, "%s: argument \"%s\" for option `--%s' (`-%c') is out of range (%s)%s\n",
                 package_name, val, long_opt, short_opt, range->bounds,
                 (additional_error ? additional_error : ""));
      else
        fprintf (stderr, "%s: argument \"%s\" for option `--%s' is out of range (%s)%s\n",
                 package_name, val, long_opt, range->bounds,
                 (additional_error ? additional_error : ""));
$endif
      return 1; /* failure */
    }
$endif

  /* store the original value */
  switch(arg_type) {
  case ARG_NO:
$if(feat.has_arg_flag)
  case ARG_FLAG:
$endif
    break;
  default:
    if (value && orig_field)
      {
        if (no_free)
          *orig_field = value;
        else
          {
            char *copy = quillet_strdup (value);
            if (!copy)
              {
                fprintf (stderr, ${feat.tr_format}"%s: out of memory\n"${feat.tr_end}, package_name);
                return 1; /* failure */
              }
            if (*orig_field)
              free (*orig_field); /* free previous string */
            *orig_field = copy;
          }
      }
  }

  return 0; /* OK */
})c";

// Values of int and enum options share int arrays.  The value arrays are
// read and stored through their own types (multiple_values and
// set_multiple_values); every other step works on their bytes.
const char *const multiple_list_functions_text = R"(
/**
 * @brief the value array of a multiple option's field in the structure
 * @param value_size where the size of one value is stored
 */
static void *
multiple_values(void *field, ${parser_name}_arg_type arg_type, size_t *value_size)
{
  switch (arg_type)
    {
$if(has_int_array)
$if(feat.multiple_arg_int)
    case ARG_INT:
$endif
$if(feat.multiple_arg_enum)
    case ARG_ENUM:
$endif
      *value_size = sizeof (int);
      return *((int **)field);
$endif
$if(feat.multiple_arg_short)
    case ARG_SHORT:
      *value_size = sizeof (short);
      return *((short **)field);
$endif
$if(feat.multiple_arg_long)
    case ARG_LONG:
      *value_size = sizeof (long);
      return *((long **)field);
$endif
$if(feat.multiple_arg_float)
    case ARG_FLOAT:
      *value_size = sizeof (float);
      return *((float **)field);
$endif
$if(feat.multiple_arg_double)
    case ARG_DOUBLE:
      *value_size = sizeof (double);
      return *((double **)field);
$endif
$if(feat.multiple_arg_longdouble)
    case ARG_LONGDOUBLE:
      *value_size = sizeof (long double);
      return *((long double **)field);
$endif
$if(feat.multiple_arg_longlong)
    case ARG_LONGLONG:
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
      *value_size = sizeof (long long int);
      return *((long long int **)field);
#else
      *value_size = sizeof (long);
      return *((long **)field);
#endif
$endif
$if(feat.multiple_arg_string)
    case ARG_STRING:
      *value_size = sizeof (char *);
      return *((char ***)field);
$endif
    default:
      *value_size = 1;
      return 0;
    }
}

/**
 * @brief stores a value array (allocated for values of the field's type)
 * into a multiple option's field in the structure
 */
static void
set_multiple_values(void *field, ${parser_name}_arg_type arg_type, void *values)
{
  switch (arg_type)
    {
$if(has_int_array)
$if(feat.multiple_arg_int)
    case ARG_INT:
$endif
$if(feat.multiple_arg_enum)
    case ARG_ENUM:
$endif
      *((int **)field) = (int *) values;
      break;
$endif
$if(feat.multiple_arg_short)
    case ARG_SHORT:
      *((short **)field) = (short *) values;
      break;
$endif
$if(feat.multiple_arg_long)
    case ARG_LONG:
      *((long **)field) = (long *) values;
      break;
$endif
$if(feat.multiple_arg_float)
    case ARG_FLOAT:
      *((float **)field) = (float *) values;
      break;
$endif
$if(feat.multiple_arg_double)
    case ARG_DOUBLE:
      *((double **)field) = (double *) values;
      break;
$endif
$if(feat.multiple_arg_longdouble)
    case ARG_LONGDOUBLE:
      *((long double **)field) = (long double *) values;
      break;
$endif
$if(feat.multiple_arg_longlong)
    case ARG_LONGLONG:
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
      *((long long int **)field) = (long long int *) values;
#else
      *((long **)field) = (long *) values;
#endif
      break;
$endif
$if(feat.multiple_arg_string)
    case ARG_STRING:
      *((char ***)field) = (char **) values;
      break;
$endif
    default:
      break;
    }
}

/**
 * @brief makes room for one more value of a multiple option at the end of
 * its arrays in the structure, where the values of this call follow those
 * of earlier calls (and a default that the arrays hold without them); the
 * new value is zero, its raw text null
 * @return the place of the new value; null when memory is exhausted (the
 * arrays then keep every value they held)
 */
static void *
add_value(struct generic_list *list, void *field, char ***orig_field,
          unsigned int field_given, ${parser_name}_arg_type arg_type)
{
  char *value;
  unsigned int at;

  if (!list->field)
    {
      /* the first value of this call */
      list->field = field;
      list->orig_field = orig_field;
      list->values = (char *) multiple_values (field, arg_type, &list->value_size);
      list->arg_type = (int) arg_type;
      list->first = field_given ? field_given : (list->values ? 1u : 0u);
      list->count = 0;
      list->size = list->first;
    }
  at = list->first + list->count;
  if (at == list->size)
    {
      const unsigned int size = list->size ? 2 * list->size : 8;
      char *grown = (char *) realloc (list->values, size * list->value_size);
      char **origs;
      if (!grown)
        return 0;
      set_multiple_values (field, arg_type, grown);
      list->values = grown;
      origs = (char **) realloc (*orig_field, size * sizeof (char *));
      if (!origs)
        return 0;
      *orig_field = origs;
      list->size = size;
    }
  (*orig_field)[at] = 0;
  ++list->count;
  /* an occurrence without argument (an optional one left out) stores no
     value: it keeps this zero */
  value = list->values + at * list->value_size;
  switch (arg_type)
    {
$if(has_int_array)
$if(feat.multiple_arg_int)
    case ARG_INT:
$endif
$if(feat.multiple_arg_enum)
    case ARG_ENUM:
$endif
      *((int *)value) = 0;
      break;
$endif
$if(feat.multiple_arg_short)
    case ARG_SHORT:
      *((short *)value) = 0;
      break;
$endif
$if(feat.multiple_arg_long)
    case ARG_LONG:
      *((long *)value) = 0;
      break;
$endif
$if(feat.multiple_arg_float)
    case ARG_FLOAT:
      *((float *)value) = 0;
      break;
$endif
$if(feat.multiple_arg_double)
    case ARG_DOUBLE:
      *((double *)value) = 0;
      break;
$endif
$if(feat.multiple_arg_longdouble)
    case ARG_LONGDOUBLE:
      *((long double *)value) = 0;
      break;
$endif
$if(feat.multiple_arg_longlong)
    case ARG_LONGLONG:
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
      *((long long int *)value) = 0;
#else
      *((long *)value) = 0;
#endif
      break;
$endif
$if(feat.multiple_arg_string)
    case ARG_STRING:
      *((char **)value) = 0;
      break;
$endif
    default:
      break;
    }
  return value;
}

/**
 * @brief appends the values of one occurrence of a multiple option to its
 * arrays in the structure, one place per comma-separated value; an option
 * given without its optional argument stores its default, when it has
 * one, with no raw text
 * @return 0 on success, 1 on failure (after a message)
 */
static int
update_multiple_arg_temp(struct generic_list *list,
               void *field, char ***orig_field, unsigned int field_given,
               unsigned int *prev_given, const char *val,
               const char *possible_values[], const char *default_value,
               ${parser_name}_arg_type arg_type,
               const char *long_opt, char short_opt,
$if(feat.has_ranges)
               const char *additional_error, const struct value_range *range)
$else
               const char *additional_error)
$endif
{
  char *multi_token;
  const char *multi_end = 0;
  const char *multi_next;
  size_t multi_length = 0;
  void *value;
$if(feat.multiple_arg_string)
  char *copy;
  int plain;
$endif
  int from_default = (!val && default_value);

  if (arg_type == ARG_NO) {
    (*prev_given)++;
    return 0; /* OK */
  }

  if (from_default)
    {
      multi_token = quillet_strdup (default_value);
      multi_length = multi_token ? strlen (multi_token) : 0;
    }
  else
    multi_token = get_multiple_arg_token (val, &multi_end, &multi_length);
  multi_next = get_multiple_arg_token_next (multi_end);

  while (1)
    {
      if ((val || from_default) && !multi_token)
        {
          fprintf (stderr, ${feat.tr_format}"%s: out of memory\n"${feat.tr_end}, package_name);
          return 1; /* failure */
        }
$if(feat.multiple_arg_string)
      /* a string without accepted values is only copied (its length is
         known), its token kept as its raw text: no other step of
         update_arg applies to it */
      plain = (arg_type == ARG_STRING && !possible_values && multi_token);
      value = add_value (list, field, orig_field, field_given, arg_type);
      copy = 0;
      if (value && plain)
        {
          copy = (char *) malloc (multi_length + 1);
          if (copy)
            memcpy (copy, multi_token, multi_length + 1);
        }
      if (!value || (plain && !copy))
$else
      value = add_value (list, field, orig_field, field_given, arg_type);
      if (!value)
$endif
        {
          free (multi_token);
          fprintf (stderr, ${feat.tr_format}"%s: out of memory\n"${feat.tr_end}, package_name);
          return 1; /* failure */
        }
$if(feat.multiple_arg_string)
      if (plain)
        {
          *((char **)value) = copy;
          (*prev_given)++;
          if (!from_default)
            (*orig_field)[list->first + list->count - 1] = multi_token;
        }
      else
$endif
      if (update_arg (value,
                      (from_default ? 0 : &((*orig_field)[list->first + list->count - 1])), 0,
                      prev_given, multi_token, possible_values, default_value,
$if(feat.has_ranges)
                      arg_type, 0, 1, 1, 1, long_opt, short_opt, additional_error, range))
$else
                      arg_type, 0, 1, 1, 1, long_opt, short_opt, additional_error))
$endif
        {
          free (multi_token);
          return 1; /* failure */
        }
      /* the raw text now owns the token, except for a default, whose
         value is stored in its own form */
      if (from_default)
        free (multi_token);

      if (!multi_next)
        break;
      multi_token = get_multiple_arg_token (multi_next, &multi_end, &multi_length);
      multi_next = get_multiple_arg_token_next (multi_end);
    }

  return 0; /* OK */
}

/**
 * @brief takes back the values that a parse call appended to the arrays
 * of a multiple option (the strings of the values too when string_arg is
 * not zero): the arrays keep the values they held before the call, and
 * arrays that the call made are freed, the fields null again
 */
static void
free_list(struct generic_list *list, short string_arg)
{
  unsigned int i;
  char **values = (char **) list->values;

  if (!list->field)
    return;
  for (i = list->first; i < list->first + list->count; ++i)
    {
      if (string_arg && values[i])
        free (values[i]);
      if ((*list->orig_field)[i])
        free ((*list->orig_field)[i]);
    }
  if (!list->first)
    {
      free (list->values);
      set_multiple_values (list->field, (${parser_name}_arg_type) list->arg_type, 0);
      free (*list->orig_field);
      *list->orig_field = 0;
    }
  list->field = 0;
  list->count = 0;
}

$if(feat.has_typed_multiple_with_default)

/**
 * @brief ends a parse call for a multiple option with a default (the
 * values that a call appends to the arrays of one without a default are
 * the structure's as they stand): an option given in no call gets its
 * default as its only value, and the values of a call replace the default
 * that an earlier call stored without values
 * @return 0 on success, 1 on failure (after a message)
 */
static int
update_multiple_arg(void *field, char ***orig_field,
               unsigned int field_given, unsigned int prev_given,
               union generic_value *default_value,
               ${parser_name}_arg_type arg_type,
               struct generic_list *list)
{
  int failed = 0;

  if (prev_given && list->count)
    {
      if (list->first > field_given)
        {
          /* the default that an earlier call stored without values gives
             way to the values of this call, which move to its place */
$if(feat.multiple_arg_string)
          if (arg_type == ARG_STRING)
            free (((char **)list->values)[0]);
$endif
          memmove (list->values, list->values + list->value_size, list->count * list->value_size);
          memmove (*orig_field, *orig_field + 1, list->count * sizeof (char *));
        }
      list->field = 0;
      list->count = 0;
    }
  else if (default_value && ! field_given)
    {
      /* the value array first: the structure's release frees the
         raw-text array only together with it */
      switch (arg_type)
        {
$if(has_int_array)
$if(feat.multiple_arg_int)
        case ARG_INT:
$endif
$if(feat.multiple_arg_enum)
        case ARG_ENUM:
$endif
          if (! *((int **)field))
            {
              int *values = (int *) malloc (sizeof (int));
              if (values)
                values[0] = default_value->int_arg;
              else
                failed = 1;
              *((int **)field) = values;
            }
          break;
$endif
$if(feat.multiple_arg_short)
        case ARG_SHORT:
          if (! *((short **)field))
            {
              short *values = (short *) malloc (sizeof (short));
              if (values)
                values[0] = default_value->short_arg;
              else
                failed = 1;
              *((short **)field) = values;
            }
          break;
$endif
$if(feat.multiple_arg_long)
        case ARG_LONG:
          if (! *((long **)field))
            {
              long *values = (long *) malloc (sizeof (long));
              if (values)
                values[0] = default_value->long_arg;
              else
                failed = 1;
              *((long **)field) = values;
            }
          break;
$endif
$if(feat.multiple_arg_float)
        case ARG_FLOAT:
          if (! *((float **)field))
            {
              float *values = (float *) malloc (sizeof (float));
              if (values)
                values[0] = default_value->float_arg;
              else
                failed = 1;
              *((float **)field) = values;
            }
          break;
$endif
$if(feat.multiple_arg_double)
        case ARG_DOUBLE:
          if (! *((double **)field))
            {
              double *values = (double *) malloc (sizeof (double));
              if (values)
                values[0] = default_value->double_arg;
              else
                failed = 1;
              *((double **)field) = values;
            }
          break;
$endif
$if(feat.multiple_arg_longdouble)
        case ARG_LONGDOUBLE:
          if (! *((long double **)field))
            {
              long double *values = (long double *) malloc (sizeof (long double));
              if (values)
                values[0] = default_value->longdouble_arg;
              else
                failed = 1;
              *((long double **)field) = values;
            }
          break;
$endif
$if(feat.multiple_arg_longlong)
        case ARG_LONGLONG:
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
          if (! *((long long int **)field))
            {
              long long int *values = (long long int *) malloc (sizeof (long long int));
              if (values)
                values[0] = default_value->longlong_arg;
              else
                failed = 1;
              *((long long int **)field) = values;
            }
#else
          if (! *((long **)field))
            {
              long *values = (long *) malloc (sizeof (long));
              if (values)
                values[0] = default_value->longlong_arg;
              else
                failed = 1;
              *((long **)field) = values;
            }
#endif
          break;
$endif
$if(feat.multiple_arg_string)
        case ARG_STRING:
          if (! *((char ***)field))
            {
              char **values = (char **) malloc (sizeof (char *));
              char *copy = quillet_strdup (default_value->default_string_arg);
              if (values && copy)
                {
                  values[0] = copy;
                  *((char ***)field) = values;
                }
              else
                {
                  free (values);
                  free (copy);
                  failed = 1;
                }
            }
          break;
$endif
        default:
          break;
        }
      if (! failed && ! *orig_field)
        {
          *orig_field = (char **) malloc (sizeof (char *));
          if (*orig_field)
            (*orig_field)[0] = 0;
          else
            failed = 1;
        }
      if (failed)
        {
          fprintf (stderr, ${feat.tr_format}"%s: out of memory\n"${feat.tr_end}, package_name);
          return 1; /* failure */
        }
    }

  return 0; /* OK */
}
$endif
)";

}  // namespace

// With struct_var "args_info", name "mode" and kind "group" the line becomes
// args_info->mode_group_counter = 0 ; and this start value is needed before a group is first
// reset. The reset function returns at once on a counter of 0; with an indeterminate counter it
// could go on to free members that were never set.
const skel::layout<counter_init_gen_class> &counter_init_gen_class::layout() {
  // The layout is constructed on the first call and lives until the program ends, so the reference
  // returned stays valid. It is given pointers to members, not values, which is why one layout
  // serves all objects of the class. The other layout() functions here work the same way.
  static const skel::layout<counter_init_gen_class> compiled(
      "counter_init", counter_init_text,
      {{"struct_var", &counter_init_gen_class::struct_var},
       {"name", &counter_init_gen_class::name},
       {"kind", &counter_init_gen_class::kind}});
  return compiled;
}

// The two bounds are written only for a multiple option, and a bound of 0 is what
// check_multiple_option_occurrences takes for no bound. help_index counts only when help_array is
// set; otherwise the help field points at an empty literal, so it is not null and can be printed
// like the others. Unlike counter_init_text, this text names args_info itself, so the code around
// it must have a pointer of that name.
const skel::layout<init_args_info_gen_class> &init_args_info_gen_class::layout() {
  static const skel::layout<init_args_info_gen_class> compiled(
      "init_args_info", init_args_info_text,
      {{"help_array", &init_args_info_gen_class::help_array},
       {"multiple_max", &init_args_info_gen_class::multiple_max},
       {"multiple_min", &init_args_info_gen_class::multiple_min},
       {"multiple", &init_args_info_gen_class::multiple},
       {"help_index", &init_args_info_gen_class::help_index},
       {"var_name", &init_args_info_gen_class::var_name}});
  return compiled;
}

// The zeros are a state that the list functions test, not just a tidy start. A null field tells
// add_value that this is the call's first value, upon which it fills in the other members, and
// tells free_list that there is nothing to take back. Without the initializer add_value could skip
// that setup and write through stray pointers.
const skel::layout<multiple_opt_list_gen_class> &multiple_opt_list_gen_class::layout() {
  static const skel::layout<multiple_opt_list_gen_class> compiled(
      "multiple_opt_list", multiple_opt_list_text,
      {{"var_name", &multiple_opt_list_gen_class::var_name}});
  return compiled;
}

// The call may follow a successful multiple_fill_array: when update_multiple_arg has accepted a
// call's values it sets the list's field to null, and free_list then returns without touching
// them. A list that is still open loses its values from first to first + count - 1. If first is 0,
// the arrays themselves came from this call, so they are freed and both fields become null. If
// first is 3, the three older values stay where they are, in arrays that may have more room than
// before.
const skel::layout<free_list_gen_class> &free_list_gen_class::layout() {
  static const skel::layout<free_list_gen_class> compiled(
      "free_list", free_list_text,
      {{"var_name", &free_list_gen_class::var_name},
       {"is_string", &free_list_gen_class::is_string}});
  return compiled;
}

// Only an option with a default may use these lines, because update_multiple_arg is generated only
// when feat.has_typed_multiple_with_default is set. The default goes into a union variable that
// the surrounding code declares, and the member chosen must fit arg_type, since
// update_multiple_arg picks the member to read by that type. An int option with default 5 gives
// multiple_default_value.int_arg = 5; and a string option uses default_string_arg. An enum option
// needs int_arg as well, as the union has no member of its own for enums.
const skel::layout<multiple_fill_array_gen_class> &multiple_fill_array_gen_class::layout() {
  // On failure the local given count is set to 0, so that adding it to the structure's count
  // afterwards changes nothing. The given count passed from args_info must still be that of the
  // earlier calls, because update_multiple_arg compares it with the place where this call's values
  // begin.
  static const skel::layout<multiple_fill_array_gen_class> compiled(
      "multiple_fill_array", multiple_fill_array_text,
      {{"arg_type", &multiple_fill_array_gen_class::arg_type},
       {"default_value", &multiple_fill_array_gen_class::default_value},
       {"var_name", &multiple_fill_array_gen_class::var_name},
       {"type_name", &multiple_fill_array_gen_class::type_name}});
  return compiled;
}

// For a multiple option with a default this has to come after multiple_fill_array. Suppose an
// earlier call stored the default alone, so the count is 0, and this call appended two values from
// place 1 on. update_multiple_arg sees 1 > 0 and moves them over the default; the count then
// becomes 2. Were the 2 added first, the test would read 1 > 2, the default would stay in place 0,
// and the second new value would lie beyond the count.
const skel::layout<update_given_gen_class> &update_given_gen_class::layout() {
  static const skel::layout<update_given_gen_class> compiled(
      "update_given", update_given_text, {{"var_name", &update_given_gen_class::var_name}});
  return compiled;
}

// The test reads the value field after the defaults were copied and the arguments stored. It suits
// only an option that has a default, since a string option without one may well be null with
// nothing lost.
const skel::layout<string_default_lost_gen_class> &string_default_lost_gen_class::layout() {
  static const skel::layout<string_default_lost_gen_class> compiled(
      "string_default_lost", string_default_lost_text,
      {{"var_name", &string_default_lost_gen_class::var_name}});
  return compiled;
}

// The lines from the lost callback run between the declaration of default_lost and its test, one
// group of string_default_lost_text for each option checked. The braces give the variable a scope
// of its own and let it be declared in the middle of a function in C89 too. error_occurred and
// package_name come from the code around the block. The message goes through the translation
// wrappers in feat, so feat is bound as a nested record.
const skel::layout<string_defaults_check_gen_class> &string_defaults_check_gen_class::layout() {
  static const skel::layout<string_defaults_check_gen_class> compiled(
      "string_defaults_check", string_defaults_check_text,
      {{"feat", &string_defaults_check_gen_class::feat, features_record()},
       {"lost", &string_defaults_check_gen_class::lost}});
  return compiled;
}

// flag_field and flag_default belong together: without a flag_field the condition is the given
// count alone and flag_default is not used. For a flag with default 0 the line becomes, for
// example, if (args_info->v_given && args_info->v_flag != 0). All these members are C expressions
// put in as text, except long_name, which lands inside a string literal and must already be fit
// for one.
const skel::layout<file_save_gen_class> &file_save_gen_class::layout() {
  static const skel::layout<file_save_gen_class> compiled(
      "file_save", file_save_text,
      {{"orig_field", &file_save_gen_class::orig_field},
       {"given_field", &file_save_gen_class::given_field},
       {"long_name", &file_save_gen_class::long_name},
       {"values_array", &file_save_gen_class::values_array},
       {"flag_field", &file_save_gen_class::flag_field},
       {"flag_default", &file_save_gen_class::flag_default}});
  return compiled;
}

// values_array is used only when has_arg is set. The count and the raw-text array are taken from
// args_info by name, so the caller supplies only var_name for them, whereas the single-valued form
// receives its field expressions whole.
const skel::layout<file_save_multiple_gen_class> &file_save_multiple_gen_class::layout() {
  static const skel::layout<file_save_multiple_gen_class> compiled(
      "file_save_multiple", file_save_multiple_text,
      {{"has_arg", &file_save_multiple_gen_class::has_arg},
       {"long_name", &file_save_multiple_gen_class::long_name},
       {"var_name", &file_save_multiple_gen_class::var_name},
       {"values_array", &file_save_multiple_gen_class::values_array}});
  return compiled;
}

// has_int is a member of this class and not a flag of feat because int_arg serves two kinds of
// option: update_multiple_arg reads the default of an enum option from it as well as that of an
// int option. A parser with enum options but no int option therefore still needs has_int set where
// such a default is stored. The struct depends on another flag,
// feat.has_multiple_options_with_type, so a parser can have the union without the list.
const skel::layout<generic_list_gen_class> &generic_list_gen_class::layout() {
  static const skel::layout<generic_list_gen_class> compiled(
      "generic_list", generic_list_text,
      {{"feat", &generic_list_gen_class::feat, features_record()},
       {"has_int", &generic_list_gen_class::has_int}});
  return compiled;
}

// The two negative results must stay distinct, because update_arg builds its message from them: -2
// is reported as ambiguous and -1 as invalid, and only -1 with a text leads to the suggestion of a
// nearby value. A result of 0 or more is used as an index at once, to replace a prefix by the
// whole value and to store an enum. The text has no holes, hence the empty field list.
const skel::layout<check_possible_values_gen_class> &check_possible_values_gen_class::layout() {
  static const skel::layout<check_possible_values_gen_class> compiled(
      "check_possible_values", check_possible_values_text, {});
  return compiled;
}

// For a\,b,c the scan passes the comma at place 2, since a backslash precedes it, and stops at the
// one at place 4. With one escape the length is 4 - 1 = 3 and the token is "a,b"; the next call
// starts at "c". Only the character right before a comma is looked at, so two backslashes and a
// comma also count as an escaped comma, of which one backslash is kept. The test stop == arg keeps
// the scan from reading before the argument when it begins with a comma.
const skel::layout<multiple_arg_token_gen_class> &multiple_arg_token_gen_class::layout() {
  // Empty values between commas count: "a,,b" gives three values, the second empty, and ",a" gives
  // two. A comma at the very end adds none, so "a," is one value. For a null argument the length
  // is left unset, and the caller starts it at 0. When malloc fails, *end is already stored but
  // the result is null; update_multiple_arg_temp tells this from a missing argument by looking at
  // the argument itself. The caller owns the token and has to free it or hand it on.
  static const skel::layout<multiple_arg_token_gen_class> compiled("multiple_arg_token",
                                                                   multiple_arg_token_text, {});
  return compiled;
}

// With bounds 2 and 4, five occurrences give the message with both bounds and a result of 1; with
// 3 and 3, two occurrences give the message with the exact number; with 2 and 0, only fewer than
// two are reported. An option that was not given passes whatever its minimum is, so its absence
// has to be caught by a separate check of required options.
const skel::layout<check_multiple_occurrences_gen_class>
    &check_multiple_occurrences_gen_class::layout() {
  // The two prototypes at the top of the text are needed because the first function calls the
  // second, which is defined after it. The second repeats the test of the first, so it gives the
  // same answer if it is called directly. Its branches exclude one another, so one call prints at
  // most one message.
  static const skel::layout<check_multiple_occurrences_gen_class> compiled(
      "check_multiple_occurrences", check_multiple_occurrences_text,
      {{"feat", &check_multiple_occurrences_gen_class::feat, features_record()}});
  return compiled;
}

// The steps of update_arg depend on their order. The repeat test and the accepted values come
// first, so a refused occurrence is neither counted nor stored. Then the counts rise, the value is
// converted into its field, and the range is tested on the field, which is why the number must be
// stored before. The raw text comes last: with no_free the pointer itself is stored, and a failure
// must leave it with the caller, because update_multiple_arg_temp frees its token after a failure
// and free_list later frees what the raw-text array holds.
const skel::layout<update_arg_gen_class> &update_arg_gen_class::layout() {
  // stop_char stays null unless a number was converted, and the later steps rely on this. Without
  // a field or a text it is null, so neither the number test nor range->holds runs, and holds gets
  // no null field. After a conversion, stop_char == val means that no digits were read, as with
  // "abc", and a remaining character means trailing text, as in "12x". The raw string needs its
  // own delimiter c because the text contains "(null)", whose closing parenthesis and quote would
  // end a plain one.
  static const skel::layout<update_arg_gen_class> compiled(
      "update_arg", update_arg_text,
      {{"feat", &update_arg_gen_class::feat, features_record()},
       {"parser_name", &update_arg_gen_class::parser_name},
       {"stores_values", &update_arg_gen_class::stores_values},
       {"has_numeric", &update_arg_gen_class::has_numeric},
       {"has_int_or_short", &update_arg_gen_class::has_int_or_short}});
  // Worked cases for a 16-bit short: decimal 65535 is refused, as it exceeds 32767, but 0xFFFF is
  // taken as a pattern and gives -(65535 - 65535) - 1 = -1, and 0x8000 gives -(65535 - 32768) - 1
  // = -32768. Subtracting in unsigned arithmetic first avoids converting a pattern too large for a
  // long. For a float, 1e39 is refused because it lies between FLT_MAX and DBL_MAX, while inf
  // passes: it is above DBL_MAX and sets no ERANGE. For a long double, ERANGE with a result
  // between -1 and 1 is an underflow and passes.
  return compiled;
}

// add_value keeps the new values behind the old ones. With no earlier values first and size are 0,
// so the first value allocates 8 places and the ninth doubles them to 16. With three earlier
// values both start at 3, and the first new value grows the arrays to 6. A count of 0 with an
// array present means a stored default, so first is 1. The grown value array goes into the field
// at once, since realloc may have moved it; size changes only after both arrays have grown, so a
// failure of the second leads to a new attempt next time.
const skel::layout<multiple_list_functions_gen_class> &multiple_list_functions_gen_class::layout() {
  // In update_multiple_arg_temp a default is copied whole, not split at commas: multi_end stays
  // null, so the loop runs once, and the raw text stays null. The raw-text place is written as
  // (*orig_field)[first + count - 1] because add_value has already counted the new value and may
  // have moved the array. A stored token belongs to that array from then on. On failure the place
  // remains counted with a null raw text, so free_list can cover it without freeing the token
  // twice. The plain string path raises *prev_given itself, as it does not go through update_arg.
  static const skel::layout<multiple_list_functions_gen_class> compiled(
      "multiple_list_functions", multiple_list_functions_text,
      {{"feat", &multiple_list_functions_gen_class::feat, features_record()},
       {"parser_name", &multiple_list_functions_gen_class::parser_name},
       {"has_int_array", &multiple_list_functions_gen_class::has_int_array}});
  // update_multiple_arg has three outcomes. If the call appended values, they stay, moved down one
  // place when a default lies before them; the default's raw text is null, so overwriting it loses
  // nothing, but a default string must be freed first. If the option was given in no call, arrays
  // of one place are made, unless a default is already there, and the given count stays 0.
  // Otherwise nothing changes. Setting the list's field to null in the first case hands the values
  // to the structure, so a later free_list does not take them back.
  return compiled;
}
