// The accepted values as the help line shows them inside a C literal.
#include <gtest/gtest.h>

#include "model/acceptedvalues.h"

namespace {

// Values keep the C escapes they were written with, so a quote that a
// backslash escapes already stays as it is; only the enclosing quotes are
// added escaped.
TEST(AcceptedValues, EscapedListLeavesEscapedQuotesAlone) {
  struct escape_case {
    const char *value;
    const char *escaped;
  };
  const escape_case cases[] = {
      {"plain", "\\\"plain\\\""},
      {"say \\\"hi\\\"", "\\\"say \\\"hi\\\"\\\""},
      {"a\"b", "\\\"a\\\"b\\\""},
      {"a\\\\\"b", "\\\"a\\\\\\\"b\\\""},
  };
  for (const escape_case &c : cases) {
    AcceptedValues values;
    values.insert(c.value);
    EXPECT_EQ(values.toString(true), c.escaped) << c.value;
    EXPECT_EQ(values.toString(false), std::string("\"") + c.value + "\"") << c.value;
  }
  AcceptedValues two;
  two.insert("x");
  two.insert("y\\\"");
  EXPECT_EQ(two.toString(true), "\\\"x\\\", \\\"y\\\"\\\"");
}

}  // namespace
