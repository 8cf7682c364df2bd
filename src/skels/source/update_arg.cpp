/*
 * Writes the C function update_arg into a generated command-line parser, with the sections that
 * the set flags ask for. The C text is one raw-string template, and generate_update_arg pairs its
 * markers with members of update_arg_gen_class before a layout writes it out. In the generated
 * program the function refuses a repeated option first, then matches accepted values, returns
 * early when an earlier value must stay, and after that raises the counters, converts the value,
 * checks the number and stores the raw text. The matched index found and the end pointer stop_char
 * carry results between these steps, so their order matters.
 */
#include "skels/source/update_arg.h"

namespace {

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
$if(has_float)
#include <float.h>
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
}

$endif
/**
 * @brief stores one occurrence of an option in its field and its raw text
 * in orig_field (either may be null), after checking that it is not given
 * more than once and that it is one of its accepted values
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
           const char *additional_error)
{
$if(has_typed)
  const char *val = value;
$endif
$if(has_values)
  int found = 0;
$endif
$if(has_numeric)
  char *stop_char = 0;
  int out_of_range = 0;
$endif
$if(!stores_values)
  FIX_UNUSED (field);
$endif
$if(!has_values)
  FIX_UNUSED (possible_values);
  FIX_UNUSED (default_value);
$endif

  if (!multiple_option && prev_given
      && (*prev_given || (check_ambiguity && field_given && *field_given)))
    {
      if (short_opt != '-')
        fprintf (stderr, "%s: `--%s' (`-%c') option given more than once%s\n",
                 package_name, long_opt, short_opt,
                 (additional_error ? additional_error : ""));
      else
        fprintf (stderr, "%s: `--%s' option given more than once%s\n",
                 package_name, long_opt,
                 (additional_error ? additional_error : ""));
      return 1; /* failure */
    }
$if(has_values)

  if (possible_values)
    {
      /* an option given without its optional argument is checked with its
         default */
      const char *checked = value ? value : default_value;
      found = check_possible_values (checked, possible_values);
      if (found < 0)
        {
          if (short_opt != '-')
            fprintf (stderr, "%s: %s argument, \"%s\", for option `--%s' (`-%c')%s\n",
                     package_name, (found == -2) ? "ambiguous" : "invalid",
                     (checked ? checked : "(null)"), long_opt, short_opt,
                     (additional_error ? additional_error : ""));
          else
            fprintf (stderr, "%s: %s argument, \"%s\", for option `--%s'%s\n",
                     package_name, (found == -2) ? "ambiguous" : "invalid",
                     (checked ? checked : "(null)"), long_opt,
                     (additional_error ? additional_error : ""));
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
$if(has_values)
  /* a unique prefix stands for the whole accepted value */
  if (possible_values)
    val = possible_values[found];
$endif

  /* the value itself, where there is a field for it */
  if (field)
  switch(arg_type) {
$if(has_flag)
  case ARG_FLAG:
    *((int *)field) = !*((int *)field);
    break;
$endif
$if(has_int)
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
$if(has_short)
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
$if(has_long)
  case ARG_LONG:
    if (val)
      {
        long number;
        errno = 0;
        number = strtol (val, &stop_char, 0);
        if (errno == ERANGE)
          out_of_range = 1;
        else
          *((long *)field) = number;
      }
    break;
$endif
$if(has_float)
  case ARG_FLOAT:
    if (val)
      {
        double number;
        errno = 0;
        number = strtod (val, &stop_char);
        if ((errno == ERANGE && (number > 1 || number < -1))
            || (number > FLT_MAX && number <= DBL_MAX)
            || (number < -FLT_MAX && number >= -DBL_MAX))
          out_of_range = 1;
        else
          *((float *)field) = (float) number;
      }
    break;
$endif
$if(has_double)
  case ARG_DOUBLE:
    if (val)
      {
        double number;
        errno = 0;
        number = strtod (val, &stop_char);
        if (errno == ERANGE && (number > 1 || number < -1))
          out_of_range = 1;
        else
          *((double *)field) = number;
      }
    break;
$endif
$if(has_longdouble)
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
$if(has_longlong)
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
$if(has_enum)
  case ARG_ENUM:
    if (val)
      *((int *)field) = found;
    break;
$endif
$if(has_string)
  case ARG_STRING:
    if (val)
      {
        char *copy = quillet_strdup (val);
        if (!copy)
          {
            fprintf (stderr, "%s: out of memory\n", package_name);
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
      fprintf (stderr, "%s: invalid numeric value: %s\n", package_name, val);
      return 1; /* failure */
    }
$endif

  /* store the original value */
  switch(arg_type) {
  case ARG_NO:
$if(has_flag)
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
                fprintf (stderr, "%s: out of memory\n", package_name);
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

}  // namespace

// Takes the flags as they stand, without checking that they agree, and the C text compiles only
// when they do. The int and short cases call read_int_or_short, so has_int or has_short needs
// has_int_or_short. The numeric cases use stop_char and out_of_range, which has_numeric declares
// along with the errno and limits headers. The cases that read val need has_typed, and so does
// has_values, which assigns val. has_enum needs has_values, since it stores found. For a single
// plain int option, has_int, has_int_or_short, has_numeric, has_typed and stores_values are
// therefore all true.
void update_arg_gen_class::generate_update_arg(std::ostream &stream, unsigned indent) const {
  using T = update_arg_gen_class;
  // Built on the first call and shared by later calls on any object, which works because the table
  // holds pointers to members and not their values. The quoted names must match those in the
  // template's $if and ${} markers, so a new argument type needs a member, a row here and a
  // section in the text, plus the wider flags it depends on. The text needs the raw-string
  // delimiter c because it contains "(null)", where a parenthesis followed by a quote would end a
  // plain raw string early.
  static const skel::layout<T> layout(
      "update_arg", update_arg_text,
      {{"parser_name", &T::parser_name},
       {"has_values", &T::has_values},
       {"stores_values", &T::stores_values},
       {"has_typed", &T::has_typed},
       {"has_numeric", &T::has_numeric},
       {"has_int_or_short", &T::has_int_or_short},
       {"has_flag", &T::has_flag},
       {"has_string", &T::has_string},
       {"has_int", &T::has_int},
       {"has_short", &T::has_short},
       {"has_long", &T::has_long},
       {"has_float", &T::has_float},
       {"has_double", &T::has_double},
       {"has_longdouble", &T::has_longdouble},
       {"has_longlong", &T::has_longlong},
       {"has_enum", &T::has_enum}});
  // The members are read from this object now, so they must be set before the call. In the written
  // C, a hexadecimal or octal number above the signed maximum becomes a negative value without an
  // out-of-range cast: with a 16-bit short, 0xFFFF gives -(65535 - 65535) - 1 = -1 and 0x8000
  // gives -(65535 - 32768) - 1 = -32768, while decimal 65535 is refused. Strings are copied before
  // the old one is freed, so a failed allocation keeps the old pointer valid. With no_free,
  // orig_field takes the value pointer itself, so that text must outlive it.
  layout.write(*this, stream, indent);
}
