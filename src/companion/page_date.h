// The date in the footer of a manual page: a day, as YYYY-MM-DD in UTC.
#ifndef QUILLET_COMPANION_PAGE_DATE_H
#define QUILLET_COMPANION_PAGE_DATE_H

#include <ctime>
#include <optional>
#include <string>

// The moment `when` in UTC as strftime writes it with `format` (at most 31
// characters); empty when the moment has no broken-down time.
std::string utc_text(std::time_t when, const char *format);

// The day of `now`.
std::string page_date(std::time_t now);

// The day a SOURCE_DATE_EPOCH value names: seconds since 1970-01-01 00:00
// UTC, written in decimal digits alone.  Nothing for any other text (a
// sign, a blank, an empty text) and for a day after 9999-12-31, which has
// no year of four digits.
std::optional<std::string> page_date_of_epoch(const std::string &seconds);

#endif
