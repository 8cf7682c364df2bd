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

// A backslash and the character after it are one unit, as C reads them;
// outside the units a quote, a line break and the second of two '?' get
// their escapes.
TEST(CTextTest, LiteralTextReadsEscapesAsC) {
  const struct {
    const char *in, *out;
  } cases[] = {
      {"plain", "plain"},
      // An escaped quote; a backslash and a bare quote; a backslash and an
      // escaped quote; two backslashes and a bare quote.
      {"say \\\"hi\\\"", "say \\\"hi\\\""},
      {"a\\\\\"", "a\\\\\\\""},
      {"\\\\\\\"c", "\\\\\\\"c"},
      {"\\\\\\\\\"d", "\\\\\\\\\\\"d"},
      {"\"", "\\\""},
      // An escaped backslash before an n, a line feed, a carriage return.
      {"\\\\n\n\r", "\\\\n\\n\\r"},
      // No trigraph can form, before an escape too.
      {"what?" "?!", "what?\\?!"},
      {"???", "?\\?\\?"},
      {"\\?" "?=", "\\?\\?="},
      {"a?b?", "a?b?"},
      {"?" "?\\\\\"", "?\\?\\\\\\\""},
      // Refused by the description checks; the literal stays closed.
      {"ends in \\", "ends in \\\\"},
      {"a\\\nb", "a\\\\\\nb"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(literal_text(c.in), c.out) << c.in;
    EXPECT_EQ(literal_text(c.out), c.out) << c.out;  // its output comes back unchanged
  }
}

// A numeric escape that the next text would continue gets three octal
// digits; every other end stays as written.
TEST(CTextTest, AppendedTextLeavesTheEscapeBeforeItComplete) {
  const struct {
    const char *text, *more, *joined;
  } cases[] = {
      {"a\\x4", "1", "a\\0041"},
      {"\\x41", "b", "\\101b"},
      {"\\x0041", "F", "\\101F"},
      {"\\x41", "g", "\\x41g"},
      {"\\1", "2", "\\0012"},
      {"\\12", "7", "\\0127"},
      {"\\12", "8", "\\128"},
      {"\\123", "4", "\\1234"},
      {"\\\\1", "2", "\\\\12"},    // an escaped backslash, then a digit
      {"\\\\x4", "1", "\\\\x41"},  // likewise an x
      {"\\x", "1", "\\x1"},        // no escape of C: refused later
      {"\\x100", "1", "\\x1001"},  // beyond a byte: refused later
      {"\\x4", "", "\\x4"},
      {"", "1", "1"},
  };
  for (const auto &c : cases) {
    std::string text = c.text;
    append_text(text, c.more);
    EXPECT_EQ(text, c.joined) << c.text << " + " << c.more;
  }
}

TEST(CTextTest, PercentIsDoubledInFormats) {
  EXPECT_EQ(format_text("100% sure %s"), "100%% sure %%s");
}

}  // namespace
