/*
 * Writes the C functions that carry a multiple option's values from the command line to the
 * structure. The first splits each occurrence into nodes of a temporary list, and the last moves
 * the whole list into the value array and the raw-text array once the counts are known. The two
 * arrays run in parallel: the same index holds a value and the text it came from. Strings change
 * owner on the way, from token to node to array, so the move frees only the nodes, while a failed
 * move frees the strings with them through free_list.
 */
#include "skels/source/multiple_list_functions.h"

namespace {

// Values of int and enum options share int arrays.
const char *const multiple_list_functions_text = R"(
/**
 * @brief stores the values of one occurrence of a multiple option in its
 * list, one node per comma-separated value; an option given without its
 * optional argument stores its default, when it has one, with no raw text
 * @return 0 on success, 1 on failure (after a message)
 */
static int
update_multiple_arg_temp(struct generic_list **list,
               unsigned int *prev_given, const char *val,
               const char *possible_values[], const char *default_value,
               ${parser_name}_arg_type arg_type,
               const char *long_opt, char short_opt,
               const char *additional_error)
{
  char *multi_token;
  const char *multi_end = 0;
  const char *multi_next;
  int from_default = (!val && default_value);

  if (arg_type == ARG_NO) {
    (*prev_given)++;
    return 0; /* OK */
  }

  if (from_default)
    multi_token = quillet_strdup (default_value);
  else
    multi_token = get_multiple_arg_token (val, &multi_end);
  multi_next = get_multiple_arg_token_next (multi_end);

  while (1)
    {
      if ((val || from_default) && !multi_token)
        {
          fprintf (stderr, "%s: out of memory\n", package_name);
          return 1; /* failure */
        }
      if (add_node (list))
        {
          free (multi_token);
          fprintf (stderr, "%s: out of memory\n", package_name);
          return 1; /* failure */
        }
      if (update_arg ((void *)&((*list)->arg),
                      (from_default ? 0 : &((*list)->orig)), 0,
                      prev_given, multi_token, possible_values, default_value,
                      arg_type, 0, 1, 1, 1, long_opt, short_opt, additional_error))
        {
          free (multi_token);
          return 1; /* failure */
        }
      /* the node's raw text now owns the token, except for a default,
         whose value the node holds in its own form */
      if (from_default)
        free (multi_token);

      if (!multi_next)
        break;
      multi_token = get_multiple_arg_token (multi_next, &multi_end);
      multi_next = get_multiple_arg_token_next (multi_end);
    }

  return 0; /* OK */
}

/**
 * @brief frees a list of values of a multiple option, the strings of the
 * values too when string_arg is not zero
 */
static void
free_list(struct generic_list *list, short string_arg)
{
  struct generic_list *tmp;

  while (list)
    {
      tmp = list;
      if (string_arg && list->arg.string_arg)
        free (list->arg.string_arg);
      if (list->orig)
        free (list->orig);
      list = list->next;
      free (tmp);
    }
}

/**
 * @brief moves the values of a multiple option collected in one parse call
 * into the structure's arrays, after the values of earlier calls, in
 * command-line order; an option given in no call gets its default, when
 * it has one, as its only value.  When memory is exhausted the list is
 * freed and the arrays keep the values they held.
 * @return 0 on success, 1 on failure (after a message)
 */
static int
update_multiple_arg(void *field, char ***orig_field,
               unsigned int field_given, unsigned int prev_given,
               union generic_value *default_value,
               ${parser_name}_arg_type arg_type,
               struct generic_list *list)
{
  const unsigned int count = field_given + prev_given;
  unsigned int i;
  struct generic_list *node;
  int grown = 0;
  int failed = 0;

  if (prev_given && list)
    {
$if(has_string)
      if (arg_type == ARG_STRING && ! field_given && *((char ***)field))
        {
          /* the default stored when an earlier call gave no value gives
             way to the values of this call */
          free ((*((char ***)field))[0]);
          (*((char ***)field))[0] = 0;
        }

$endif
      /* the value array first: the structure's release frees the raw-text
         array only together with it */
      switch (arg_type)
        {
$if(has_int_array)
$if(has_int)
        case ARG_INT:
$endif
$if(has_enum)
        case ARG_ENUM:
$endif
          {
            int *values = (int *) realloc (*((int **)field), count * sizeof (int));
            if (values)
              *((int **)field) = values;
            grown = (values != 0);
            break;
          }
$endif
$if(has_short)
        case ARG_SHORT:
          {
            short *values = (short *) realloc (*((short **)field), count * sizeof (short));
            if (values)
              *((short **)field) = values;
            grown = (values != 0);
            break;
          }
$endif
$if(has_long)
        case ARG_LONG:
          {
            long *values = (long *) realloc (*((long **)field), count * sizeof (long));
            if (values)
              *((long **)field) = values;
            grown = (values != 0);
            break;
          }
$endif
$if(has_float)
        case ARG_FLOAT:
          {
            float *values = (float *) realloc (*((float **)field), count * sizeof (float));
            if (values)
              *((float **)field) = values;
            grown = (values != 0);
            break;
          }
$endif
$if(has_double)
        case ARG_DOUBLE:
          {
            double *values = (double *) realloc (*((double **)field), count * sizeof (double));
            if (values)
              *((double **)field) = values;
            grown = (values != 0);
            break;
          }
$endif
$if(has_longdouble)
        case ARG_LONGDOUBLE:
          {
            long double *values = (long double *) realloc (*((long double **)field), count * sizeof (long double));
            if (values)
              *((long double **)field) = values;
            grown = (values != 0);
            break;
          }
$endif
$if(has_longlong)
        case ARG_LONGLONG:
          {
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
            long long int *values = (long long int *) realloc (*((long long int **)field), count * sizeof (long long int));
            if (values)
              *((long long int **)field) = values;
#else
            long *values = (long *) realloc (*((long **)field), count * sizeof (long));
            if (values)
              *((long **)field) = values;
#endif
            grown = (values != 0);
            break;
          }
$endif
$if(has_string)
        case ARG_STRING:
          {
            char **values = (char **) realloc (*((char ***)field), count * sizeof (char *));
            if (values)
              *((char ***)field) = values;
            grown = (values != 0);
            break;
          }
$endif
        default:
          break;
        }
      if (grown)
        {
          char **orig = (char **) realloc (*orig_field, count * sizeof (char *));
          if (orig)
            *orig_field = orig;
$if(has_string)
          else if (arg_type == ARG_STRING)
            /* the values fill the new places of the value array below;
               without them those places hold no string for the release */
            for (i = field_given; i < count; ++i)
              (*((char ***)field))[i] = 0;
$endif
          grown = (orig != 0);
        }
      if (!grown)
        {
          free_list (list, $if(has_string)(arg_type == ARG_STRING)$else0$endif);
          fprintf (stderr, "%s: out of memory\n", package_name);
          return 1; /* failure */
        }

      /* the list holds the newest value first */
      for (i = prev_given; i > 0 && list; --i)
        {
          const unsigned int at = field_given + i - 1;
          node = list;
          switch (arg_type)
            {
$if(has_int_array)
$if(has_int)
            case ARG_INT:
$endif
$if(has_enum)
            case ARG_ENUM:
$endif
              (*((int **)field))[at] = node->arg.int_arg;
              break;
$endif
$if(has_short)
            case ARG_SHORT:
              (*((short **)field))[at] = node->arg.short_arg;
              break;
$endif
$if(has_long)
            case ARG_LONG:
              (*((long **)field))[at] = node->arg.long_arg;
              break;
$endif
$if(has_float)
            case ARG_FLOAT:
              (*((float **)field))[at] = node->arg.float_arg;
              break;
$endif
$if(has_double)
            case ARG_DOUBLE:
              (*((double **)field))[at] = node->arg.double_arg;
              break;
$endif
$if(has_longdouble)
            case ARG_LONGDOUBLE:
              (*((long double **)field))[at] = node->arg.longdouble_arg;
              break;
$endif
$if(has_longlong)
            case ARG_LONGLONG:
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
              (*((long long int **)field))[at] = node->arg.longlong_arg;
#else
              (*((long **)field))[at] = node->arg.longlong_arg;
#endif
              break;
$endif
$if(has_string)
            case ARG_STRING:
              (*((char ***)field))[at] = node->arg.string_arg;
              break;
$endif
            default:
              break;
            }
          (*orig_field)[at] = node->orig;
          list = node->next;
          free (node);
        }
    }
  else if (default_value && ! field_given)
    {
      /* the value array first, as above */
      switch (arg_type)
        {
$if(has_int_array)
$if(has_int)
        case ARG_INT:
$endif
$if(has_enum)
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
$if(has_short)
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
$if(has_long)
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
$if(has_float)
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
$if(has_double)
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
$if(has_longdouble)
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
$if(has_longlong)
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
$if(has_string)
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
          fprintf (stderr, "%s: out of memory\n", package_name);
          return 1; /* failure */
        }
    }

  return 0; /* OK */
}
)";

}  // namespace

// In the generated move, field_given counts the values from earlier calls and prev_given those of
// this one. With 2 and 3 both arrays grow to 5 places, and the list, newest first, fills places 4,
// 3 and 2, leaving 0 and 1 as they were. Each realloc result goes through a local, so a null keeps
// the old block reachable, and a good one is stored at once because the block may have moved. The
// default branch allocates only where the field is still null, so a second call without values
// changes nothing, and its null raw text marks a value nobody typed.
void multiple_list_functions_gen_class::generate_multiple_list_functions(std::ostream &stream,
                                                                         unsigned indent) const {
  using T = multiple_list_functions_gen_class;
  // The flags decide which types the generated switches know. An option whose type flag is off
  // would reach the default case, leave grown at 0 and be reported as out of memory, so each type
  // in use by a multiple option needs its flag. Since int and enum share one body, has_int_array
  // must be true exactly when has_int or has_enum is: alone it would leave the body without a case
  // label, and without it both labels vanish. A new type needs a case in all three switches:
  // growing the array, moving the nodes and storing the default.
  static const skel::layout<T> layout(
      "multiple_list_functions", multiple_list_functions_text,
      {{"parser_name", &T::parser_name},
       {"has_int", &T::has_int},
       {"has_enum", &T::has_enum},
       {"has_int_array", &T::has_int_array},
       {"has_short", &T::has_short},
       {"has_long", &T::has_long},
       {"has_float", &T::has_float},
       {"has_double", &T::has_double},
       {"has_longdouble", &T::has_longdouble},
       {"has_longlong", &T::has_longlong},
       {"has_string", &T::has_string}});
  // The text calls get_multiple_arg_token, get_multiple_arg_token_next, quillet_strdup, add_node
  // and update_arg without defining them, so the generated source must declare them above it. In
  // update_multiple_arg_temp, "1,2,3" makes three nodes with 3 at the head. A default is stored
  // whole as one node, even with commas in it, because multi_end stays null and no next value is
  // found. A null argument without a default also makes one node, and its null token is not taken
  // for exhausted memory. After a failure the nodes already added stay in the caller's list.
  layout.write(*this, stream, indent);
}
