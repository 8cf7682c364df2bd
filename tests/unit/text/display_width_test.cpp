// Display columns of texts as written: ASCII and C escapes by their
// characters, UTF-8 by the built-in table, bytes of invalid UTF-8 one each.
#include "text/display_width.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct width_case {
  const char *name;
  std::string text;
  unsigned columns;
};

void PrintTo(const width_case &c, std::ostream *os) { *os << c.name; }

class DisplayWidth : public testing::TestWithParam<width_case> {};

TEST_P(DisplayWidth, CountsColumns) {
  EXPECT_EQ(display_width(GetParam().text), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayWidth,
    testing::Values(
        width_case{"empty", "", 0},
        width_case{"ascii", "FICHIER", 7},
        width_case{"escapes_count_as_written", "a\\tb\\n\\303\\251", 14},
        width_case{"control_bytes_count_one", "a\tb\x01", 4},
        width_case{"precomposed_e_acute", "FICHI\xC3\x89", 6},
        width_case{"e_and_combining_acute", "FICHIE\xCC\x81", 6},
        width_case{"two_combining_marks_on_one_letter", "a\xCC\x81\xCC\xA3", 1},
        width_case{"enclosing_mark", "1\xE2\x83\x9D", 1},
        width_case{"german", "gr\xC3\xB6\xC3\x9F" "er", 6},
        width_case{"cjk_ideographs", "\xE5\x90\x8D\xE5\x89\x8D", 4},
        width_case{"hangul_syllable", "\xED\x95\x9C", 2},
        width_case{"fullwidth_letters", "\xEF\xBC\xA1\xEF\xBC\xA2", 4},
        width_case{"halfwidth_katakana", "\xEF\xBD\xB1", 1},
        width_case{"emoji_is_wide", "\xF0\x9F\x98\x80", 2},
        width_case{"stray_continuation_byte", "a\x80" "b", 3},
        width_case{"truncated_sequence_at_the_end", "a\xC3", 2},
        width_case{"truncated_sequence_before_ascii", "\xE5\x90" "a", 3},
        width_case{"overlong_slash", "\xC0\xAF", 2},
        width_case{"overlong_three_bytes", "\xE0\x80\xAF", 3},
        width_case{"surrogate", "\xED\xA0\x80", 3},
        width_case{"past_the_last_code_point", "\xF4\x90\x80\x80", 4},
        width_case{"invalid_lead_byte", "\xFF" "\xC3\xA9", 2}),
    [](const testing::TestParamInfo<width_case> &row) { return std::string(row.param.name); });

TEST(CodePointWidth, EdgesOfTheTableRanges) {
  EXPECT_EQ(code_point_width(0x00E9), 1u);   // é
  EXPECT_EQ(code_point_width(0x02FF), 1u);   // before the combining diacritics
  EXPECT_EQ(code_point_width(0x0300), 0u);   // their first
  EXPECT_EQ(code_point_width(0x036F), 0u);   // their last
  EXPECT_EQ(code_point_width(0x0370), 1u);
  EXPECT_EQ(code_point_width(0x1100), 2u);   // a Hangul leading consonant
  EXPECT_EQ(code_point_width(0x302A), 0u);   // an ideographic tone mark: a mark, though wide
  EXPECT_EQ(code_point_width(0x4E00), 2u);
  EXPECT_EQ(code_point_width(0xFF21), 2u);   // fullwidth A
  EXPECT_EQ(code_point_width(0x1F600), 2u);  // an emoji
  EXPECT_EQ(code_point_width(0x2FFFD), 2u);  // unassigned, but in the ideographs' plane
  EXPECT_EQ(code_point_width(0x0378), 1u);   // unassigned elsewhere
  EXPECT_EQ(code_point_width(0x10FFFF), 1u);
}

}  // namespace
