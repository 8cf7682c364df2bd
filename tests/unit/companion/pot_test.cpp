// PO strings and the template's creation date.
#include "companion/pot.h"

#include <gtest/gtest.h>

namespace {

// A line feed that is the text's last character keeps the value on the keyword's line. With text
// after a line feed, the value opens with an empty string and each line gets its own literal,
// closed by its \n.
TEST(PoString, EscapesWhatPoEscapesAndSplitsAfterLineFeeds) {
  const struct {
    const char *text;
    const char *written;
  } cases[] = {
      {"", "msgid \"\"\n"},
      {"plain ?? text", "msgid \"plain ?? text\"\n"},
      {"a \"b\" \\c", "msgid \"a \\\"b\\\" \\\\c\"\n"},
      {"tab\there\rcr\a\b\f\v", "msgid \"tab\\there\\rcr\\a\\b\\f\\v\"\n"},
      {"\x01" "x\x1f\x7f", "msgid \"\\001x\\037\\177\"\n"},
      {"\xc3\xa4 kept", "msgid \"\xc3\xa4 kept\"\n"},  // bytes of UTF-8 stay as they are
      {"one line\n", "msgid \"one line\\n\"\n"},
      {"\n", "msgid \"\\n\"\n"},
      {"first\nsecond", "msgid \"\"\n\"first\\n\"\n\"second\"\n"},
      {"first\n\nthird\n", "msgid \"\"\n\"first\\n\"\n\"\\n\"\n\"third\\n\"\n"},
  };
  for (const auto &c : cases) EXPECT_EQ(po_string("msgid", c.text), c.written) << c.text;
}

TEST(PotDate, MinutesInUtcFromTheClockOrSourceDateEpoch) {
  EXPECT_EQ(pot_date(0), "1970-01-01 00:00+0000");
  EXPECT_EQ(pot_date(1700000000), "2023-11-14 22:13+0000");
  // This is 23:59:59 on the last day of 9999. The seconds are cut off, not rounded, so the result
  // stays within the four-digit year.
  EXPECT_EQ(pot_date_of_epoch("253402300799"), "9999-12-31 23:59+0000");
  for (const char *bad : {"", "-1", "253402300800", "99999999999999999999999", "1e3"})
    EXPECT_EQ(pot_date_of_epoch(bad), std::nullopt) << bad;
}

}  // namespace
