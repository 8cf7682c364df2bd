/*
 * Writes two C helpers that together walk a comma-separated argument: one copies the first value,
 * the other finds where the next begins. Both stop at a comma by the same escape rule, so a change
 * to one has to be made in the other. The copy belongs to the caller, while the second result
 * points into the argument.
 */
#include "skels/source/multiple_arg_token.h"

namespace {

// A comma is escaped when the character before it is a backslash.
const char *const multiple_arg_token_text = R"(
/**
 * @brief the first value of a comma-separated argument, in a newly
 * allocated string: the text before the first comma that is not escaped
 * by a backslash, with the backslash of every escaped comma removed
 * @return the value; null for a null argument, or when memory is exhausted
 */
static char *
get_multiple_arg_token(const char *arg)
{
  const char *end;
  size_t escaped = 0, i, j;
  char *token;

  if (!arg)
    return 0;

  for (end = arg; *end; ++end)
    if (*end == ',')
      {
        if (end == arg || *(end - 1) != '\\')
          break;
        ++escaped;
      }

  token = (char *) malloc ((size_t) (end - arg) - escaped + 1);
  if (!token)
    return 0;

  for (i = 0, j = 0; arg + i < end; ++i)
    if (!(arg[i] == '\\' && arg[i + 1] == ','))
      token[j++] = arg[i];
  token[j] = '\0';

  return token;
}

/**
 * @brief the text after the first comma that is not escaped by a
 * backslash
 * @return that text; null when there is no such comma, when it ends the
 * argument, or for a null argument
 */
static const char *
get_multiple_arg_token_next(const char *arg)
{
  const char *comma;

  if (!arg)
    return 0;

  for (comma = arg; *comma; ++comma)
    if (*comma == ',' && (comma == arg || *(comma - 1) != '\\'))
      break;

  if (!*comma || !*(comma + 1))
    return 0;

  return comma + 1;
}
)";

}  // namespace

// For the argument a\,b,c the scan stops at the second comma, four characters in, with one escape
// counted, so 4 - 1 + 1 = 4 bytes hold "a,b" and its terminator; the next text is "c".
void multiple_arg_token_gen_class::generate_multiple_arg_token(std::ostream &stream,
                                                               unsigned indent) const {
  using T = multiple_arg_token_gen_class;
  // The placeholder list is empty because the text has none: the output is the same for every
  // parser.
  static const skel::layout<T> layout("multiple_arg_token", multiple_arg_token_text, {});
  layout.write(*this, stream, indent);
}
