#include <gtest/gtest.h>

#include <string>

#include "text/wrap.h"

namespace {

struct wrap_case {
  const char *name;
  unsigned from_column;
  // Added to from_column for continuation lines: 70 and 2 make them start at column 72.
  unsigned second_indent;
  std::string text;
  std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// contents.
void PrintTo(const wrap_case &c, std::ostream *os) { *os << c.name; }

std::string blanks(unsigned n) { return std::string(n, ' '); }

// Words of `width` characters separated by single blanks, `count` of them.
std::string words(unsigned count, unsigned width) {
  std::string text;
  for (unsigned i = 0; i < count; ++i) {
    if (i) text += ' ';
    text += std::string(width, static_cast<char>('a' + i % 26));
  }
  return text;
}

class WrapCstr : public ::testing::TestWithParam<wrap_case> {};

TEST_P(WrapCstr, WrapsAsExpected) {
  const wrap_case &c = GetParam();
  // The prefix shows that wrap_cstr appends, and that columns are counted from from_column alone:
  // these seven characters do not shift the breaks.
  std::string wrapped = "prefix:";
  wrap_cstr(wrapped, c.from_column, c.second_indent, c.text);
  EXPECT_EQ(wrapped, "prefix:" + c.expected);
}

// 8 words of 9 characters and 7 separators end exactly at column 79.
const std::string line79 = words(8, 9);

INSTANTIATE_TEST_SUITE_P(
    Table, WrapCstr,
    ::testing::Values(
        wrap_case{"empty", 0, 0, "", ""},
        wrap_case{"short_text_unchanged", 0, 0, "print help", "print help"},
        wrap_case{"word_ending_at_79_fits", 76, 2, "aaa bbb",
                  "aaa\\n" + blanks(78) + "bbb"},
        wrap_case{"exactly_column_79_stays", 0, 0, line79, line79},
        wrap_case{"one_more_moves_last_word", 0, 0, line79 + "h",
                  words(7, 9) + "\\n" + std::string(10, 'h')},
        wrap_case{"continuation_at_column_plus_indent", 70, 2,
                  "abcde fghij k", "abcde\\n" + blanks(72) + "fghij k"},
        wrap_case{"leading_newlines", 2, 0, "\n\nx",
                  "\\n\\n" + blanks(2) + "x"},
        wrap_case{"trailing_newline_no_indent", 4, 2, "abc\n", "abc\\n"},
        wrap_case{"newline_starts_continuation", 10, 3, "one\ntwo",
                  "one\\n" + blanks(13) + "two"},
        wrap_case{"crlf_gives_two_escapes", 0, 0, "a\r\nb", "a\\n\\nb"},
        // Columns are display columns: each of these letters is two bytes
        // and one column, each ideograph three bytes and two columns.
        wrap_case{"utf8_letters_take_one_column", 70, 2,
                  "\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xAF\xC3\xAF\xC3\xAF",
                  "\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xAF\xC3\xAF\xC3\xAF"},
        wrap_case{"wide_characters_take_two_columns", 72, 2, "\xE5\x90\x8D\xE5\x89\x8D xyz",
                  "\xE5\x90\x8D\xE5\x89\x8D\\n" + blanks(74) + "xyz"},
        wrap_case{"blanks_before_word_kept_inline", 0, 0, "a   b", "a   b"},
        wrap_case{"trailing_blanks_move_unstripped", 0, 0, line79 + "   ",
                  line79 + "\\n   "},
        wrap_case{"quotes_and_backslashes_untouched", 0, 0, "say \\\"hi\\\"",
                  "say \\\"hi\\\""},
        wrap_case{"tab_counts_one_column", 76, 0, "a\tb c",
                  "a\tb\\n" + blanks(76) + "c"},
        // A word too long for any line: moved once, never split.
        wrap_case{"long_word_moves_whole", 40, 0, "ab " + std::string(60, 'x'),
                  "ab\\n" + blanks(40) + std::string(60, 'x')},
        // It moves even when it starts at the continuation column or at
        // the very beginning, leaving a line that holds only the indent.
        wrap_case{"long_word_after_newline_moves", 4, 0,
                  "a\n" + std::string(90, 'y'),
                  "a\\n" + blanks(4) + "\\n" + blanks(4) +
                      std::string(90, 'y')},
        wrap_case{"long_first_word_moves", 0, 0, std::string(90, 'z') + " q",
                  "\\n" + std::string(90, 'z') + "\\nq"}),
    [](const ::testing::TestParamInfo<wrap_case> &param_info) {
      return std::string(param_info.param.name);
    });

TEST(NotNewlines, CountsLeadingLineBreaks) {
  struct {
    const char *text;
    std::size_t expected;
  } cases[] = {{"", 0}, {"abc", 0}, {"\nabc", 1}, {"\r\n\nx\n", 3},
               {"\n\n", 2}, {"a\n", 0}};
  for (const auto &c : cases) {
    // 99 is none of the expected counts, so even an expected 0 has to be written by the call.
    std::size_t count = 99;
    EXPECT_EQ(not_newlines(c.text, count), c.expected) << c.text;
    EXPECT_EQ(count, c.expected) << c.text;
  }
}

}  // namespace
