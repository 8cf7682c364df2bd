/*
 * Writes two C helpers as fixed text, meant to be called in turn: the first copies one value and
 * stores where it ended, and the second turns that end into the start of the next value, or null
 * when none is left.
 */
#include "skels/source/multiple_arg_token.h"

namespace {

// A comma is escaped when the character before it is a backslash.
const char *const multiple_arg_token_text = R"(
/**
 * @brief the first value of a comma-separated argument, in a newly
 * allocated string: the text before the first comma that is not escaped
 * by a backslash, with the backslash of every escaped comma removed.
 * The same scan stores in *end where the value ends (that comma, or the
 * terminator), so that the rest of the argument is found without a
 * second scan; a null argument stores null.
 * @return the value; null for a null argument, or when memory is exhausted
 */
static char *
get_multiple_arg_token(const char *arg, const char **end)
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

  token = (char *) malloc ((size_t) (stop - arg) - escaped + 1);
  if (!token)
    return 0;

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

}  // namespace

// For the argument a\,b,c the scan passes the escaped comma, stops at offset 4 with escaped at 1,
// and allocates 4 - 1 + 1 bytes for "a,b"; the rest is "c". An empty value between two commas is
// kept, but a comma at the very end adds none.
void multiple_arg_token_gen_class::generate_multiple_arg_token(std::ostream &stream,
                                                               unsigned indent) const {
  using T = multiple_arg_token_gen_class;
  // The field table is empty because the text has no placeholders.
  static const skel::layout<T> layout("multiple_arg_token", multiple_arg_token_text, {});
  layout.write(*this, stream, indent);
}
