// Text placed into generated comments, literals and formats.
#include <gtest/gtest.h>

#include "text/c_text.h"

namespace {

// A blank splits each comment opener or closer. A backslash, or the trigraph that stands for one,
// gets a period when only blanks or nothing follow it on its line; otherwise it would splice the
// next line into a // comment. In mid-line, as in the last row, it stays.
TEST(CTextTest, CommentTextCannotEndOrOpenAComment) {
  const struct {
    const char *in, *out;
  } cases[] = {
      {"plain text", "plain text"},
      {"*/ int injected; /*", "* / int injected; / *"},
      {"a**/b", "a** /b"},
      {"//x", "//x"},
      {"ends in \\", "ends in \\."},
      {"line\\\nnext", "line\\.\nnext"},
      {"blanks do not help \\ \t\r\nnext", "blanks do not help \\. \t\r\nnext"},
      {"trigraph ?" "?/\nnext", "trigraph ?" "?/.\nnext"},
      {"a\\b ?" "?/b", "a\\b ?" "?/b"},
  };
  for (const auto &c : cases) EXPECT_EQ(comment_text(c.in), c.out) << c.in;
}

// The input holds raw characters.
TEST(CTextTest, RawTextBecomesStringContents) {
  EXPECT_EQ(c_string_contents("say \"hi\"\\now\n\r"), "say \\\"hi\\\"\\\\now\\n\\r");
  EXPECT_EQ(c_string_contents("plain"), "plain");
}

// A question mark that follows another one is escaped, even if the first already was.
TEST(CTextTest, NoTrigraphCanForm) {
  EXPECT_EQ(literal_text("what?" "?!"), "what?\\?!");
  EXPECT_EQ(literal_text("???"), "?\\?\\?");
  EXPECT_EQ(literal_text("\\?" "?="), "\\?\\?=");
  EXPECT_EQ(literal_text("a?b?"), "a?b?");
}

TEST(CTextTest, PercentIsDoubledInFormats) {
  EXPECT_EQ(format_text("100% sure %s"), "100%% sure %%s");
}

}  // namespace
