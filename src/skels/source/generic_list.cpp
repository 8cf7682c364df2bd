/*
 * Writes the C union that holds one option value and, on request, the linked list that collects
 * values during a parse. The flags pick the members at generation time, but the type behind
 * longlong_arg is left to the preprocessor of the generated code.
 */
#include "skels/source/generic_list.h"

namespace {

// The string members stand outside the conditions, so the union is never empty and add_node can
// always clear string_arg. New nodes go to the head: adding a and then b leaves b before a. When
// malloc fails, *list is unchanged.
const char *const generic_list_text = R"(
union generic_value {
$if(has_int)
    int int_arg;
$endif
$if(has_short)
    short short_arg;
$endif
$if(has_long)
    long long_arg;
$endif
$if(has_float)
    float float_arg;
$endif
$if(has_double)
    double double_arg;
$endif
$if(has_longdouble)
    long double longdouble_arg;
$endif
$if(has_longlong)
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
    long long int longlong_arg;
#else
    long longlong_arg;
#endif
$endif
    char *string_arg;
    const char *default_string_arg;
};
$if(with_list)

/** @brief holds temporary values for multiple options */
struct generic_list
{
  union generic_value arg;
  char *orig;
  struct generic_list *next;
};

/**
 * @brief add a node at the head of the list; 1 when memory is exhausted
 */
static int
add_node(struct generic_list **list)
{
  struct generic_list *new_node = (struct generic_list *) malloc (sizeof (struct generic_list));
  if (!new_node)
    return 1;
  new_node->next = *list;
  *list = new_node;
  new_node->arg.string_arg = 0;
  new_node->orig = 0;
  return 0;
}
$endif
)";

}  // namespace

void generic_list_gen_class::generate_generic_list(std::ostream &stream, unsigned indent) const {
  using T = generic_list_gen_class;
  static const skel::layout<T> layout(
      "generic_list", generic_list_text,
      {{"has_int", &T::has_int},
       {"has_short", &T::has_short},
       {"has_long", &T::has_long},
       {"has_float", &T::has_float},
       {"has_double", &T::has_double},
       {"has_longdouble", &T::has_longdouble},
       {"has_longlong", &T::has_longlong},
       {"with_list", &T::with_list}});
  layout.write(*this, stream, indent);
}
