/*
 * Formats moments as UTC text through one strftime helper, and checks an epoch string digit by
 * digit before its day is formatted.
 */
#include "companion/page_date.h"

namespace {

// 9999-12-31 23:59:59 UTC.
constexpr unsigned long long last_second = 253402300799ULL;

}  // namespace

std::string utc_text(std::time_t when, const char *format) {
  std::tm moment{};
  char buffer[32] = "";
  if (gmtime_r(&when, &moment)) std::strftime(buffer, sizeof buffer, format, &moment);
  return buffer;
}

std::string page_date(std::time_t now) { return utc_text(now, "%Y-%m-%d"); }

std::optional<std::string> page_date_of_epoch(const std::string &seconds) {
  if (seconds.empty()) return std::nullopt;
  unsigned long long value = 0;
  for (char digit : seconds) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(digit - '0');
    if (value > last_second) return std::nullopt;  // before it could overflow
  }
  const auto when = static_cast<std::time_t>(value);
  // A narrower time_t could turn 4294967296 into 0, so the converted value must be non-negative
  // and equal to the number read.
  if (when < 0 || static_cast<unsigned long long>(when) != value) return std::nullopt;
  return page_date(when);
}
