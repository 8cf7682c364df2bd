/*
 * Checks the writers of shell literals for sh, fish and bash against one table of texts, and the
 * folding of a text to a single line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/shell_quote.h"

namespace {

struct quoting_case {
  std::string text;
  std::string sh;
  std::string fish;
  std::string bash;
};

// Each text becomes one inert literal: nothing but the quote itself (and,
// for fish, the backslash) is special inside single quotes, and a control
// character stands between them as an escape.
TEST(ShellQuote, SingleQuotedLiteralsAndTypedBashWords) {
  // For "it's", sh closes the quote, writes \' and reopens it, while fish escapes the quote
  // inside. The bash form has no quotes around it and puts a backslash before each special
  // character. Byte 7f is octal 177 for sh and bash but hexadecimal for fish.
  const std::vector<quoting_case> cases = {
      {"", "''", "''", "''"},
      {"plain-word_1.2,/+@%:=", "'plain-word_1.2,/+@%:='", "'plain-word_1.2,/+@%:='",
       "plain-word_1.2,/+@%:="},
      {"it's", "'it'\\''s'", "'it\\'s'", "it\\'s"},
      {"''", "''\\'''\\'''", "'\\'\\''", "\\'\\'"},
      {"$(touch x) `y`", "'$(touch x) `y`'", "'$(touch x) `y`'",
       "\\$\\(touch\\ x\\)\\ \\`y\\`"},
      {"back\\slash", "'back\\slash'", "'back\\\\slash'", "back\\\\slash"},
      {"say \"hi\"; [a]*?", "'say \"hi\"; [a]*?'", "'say \"hi\"; [a]*?'",
       "say\\ \\\"hi\\\"\\;\\ \\[a\\]\\*\\?"},
      {"~!#^&|<>{}", "'~!#^&|<>{}'", "'~!#^&|<>{}'", "\\~\\!\\#\\^\\&\\|\\<\\>\\{\\}"},
      {"new\nline\ttab\x7f", "'new'$'\\012''line'$'\\011''tab'$'\\177'''",
       "'new'\\x0a'line'\\x09'tab'\\x7f''", "new$'\\012'line$'\\011'tab$'\\177'"},
      {"\x01", "''$'\\001'''", "''\\x01''", "$'\\001'"},
      {"caf\xc3\xa9", "'caf\xc3\xa9'", "'caf\xc3\xa9'", "caf\xc3\xa9"},
  };
  for (const quoting_case &c : cases) {
    EXPECT_EQ(sh_single_quoted(c.text), c.sh) << c.text;
    EXPECT_EQ(fish_single_quoted(c.text), c.fish) << c.text;
    EXPECT_EQ(bash_word(c.text), c.bash) << c.text;
  }
}

TEST(ShellQuote, OneLineFoldsWhiteSpaceAndControlCharacters) {
  EXPECT_EQ(single_line(""), "");
  // A run of white space and control characters becomes one blank, and none is left at either end.
  // Shell characters stay, as this is not quoting.
  EXPECT_EQ(single_line("  two\n lines\t\there \r\x01 "), "two lines here");
  EXPECT_EQ(single_line("kept: [a] $(b) 'c'"), "kept: [a] $(b) 'c'");
}

}  // namespace
