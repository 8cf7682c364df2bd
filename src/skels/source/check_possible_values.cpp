/*
 * Writes a fixed C function that looks an argument up in a null-terminated list of values,
 * accepting abbreviations, and returns an index or a negative code.
 */
#include "skels/source/check_possible_values.h"

namespace {

// The loop goes on after a prefix match because an exact one may follow: in {"foobar", "foo",
// "bar"}, "foo" gives 1, "b" gives 2, "fo" gives -2 and "x" gives -1. An empty val has length 0
// and so starts every value: it selects the value of a one-element list, and is ambiguous among
// several non-empty ones.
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
  size_t len;

  if (!val)   /* otherwise strlen() crashes below */
    return -1; /* -1 means no argument for the option */

  found = last = 0;
  len = strlen (val);

  for (i = 0; values[i]; ++i)
    {
      if (strncmp (val, values[i], len) == 0)
        {
          ++found;
          last = i;
          if (strlen (values[i]) == len)
            return i; /* an exact match wins over other prefixes */
        }
    }

  if (found == 1) /* one match: OK */
    return last;

  return (found ? -2 : -1); /* ambiguous or none matched */
}
)";

}  // namespace

void check_possible_values_gen_class::generate_check_possible_values(std::ostream &stream,
                                                                     unsigned indent) const {
  using T = check_possible_values_gen_class;
  static const skel::layout<T> layout("check_possible_values", check_possible_values_text, {});
  layout.write(*this, stream, indent);
}
