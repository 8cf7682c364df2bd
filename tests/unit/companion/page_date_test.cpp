// The day in a manual page's footer, from the clock or from a
// SOURCE_DATE_EPOCH value.
#include "companion/page_date.h"

#include <gtest/gtest.h>

namespace {

TEST(PageDate, TheDayOfATimeInUtc) {
  EXPECT_EQ(page_date(0), "1970-01-01");
  EXPECT_EQ(page_date(1767225600 - 1), "2025-12-31");
  EXPECT_EQ(page_date(1767225600), "2026-01-01");
}

TEST(PageDate, SourceDateEpochIsDecimalDigitsUpToTheYear9999) {
  const struct {
    const char *value;
    const char *day;  // null: no date
  } cases[] = {
      {"0", "1970-01-01"},
      {"86400", "1970-01-02"},
      {"0086400", "1970-01-02"},
      {"253402300799", "9999-12-31"},
      {"253402300800", nullptr},  // 10000-01-01
      {"6918840474900000000", nullptr},
      {"99999999999999999999999", nullptr},  // past every integer type
      {"", nullptr},
      {"-1", nullptr},
      {"+86400", nullptr},
      {" 86400", nullptr},
      {"86400 ", nullptr},
      {"0x10", nullptr},
      {"1e9", nullptr},
      {"soon", nullptr},
  };
  for (const auto &c : cases) {
    const std::optional<std::string> day = page_date_of_epoch(c.value);
    if (c.day) EXPECT_EQ(day, std::optional<std::string>(c.day)) << "'" << c.value << "'";
    else EXPECT_EQ(day, std::nullopt) << "'" << c.value << "'";
  }
}

}  // namespace
