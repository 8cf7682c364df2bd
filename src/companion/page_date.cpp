#include "companion/page_date.h"

namespace {

// 9999-12-31 23:59:59 UTC.
constexpr unsigned long long last_second = 253402300799ULL;

}  // namespace

std::string page_date(std::time_t now) {
  std::tm day{};
  char buffer[32] = "";
  if (gmtime_r(&now, &day)) std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &day);
  return buffer;
}

std::optional<std::string> page_date_of_epoch(const std::string &seconds) {
  if (seconds.empty()) return std::nullopt;
  unsigned long long value = 0;
  for (char digit : seconds) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(digit - '0');
    if (value > last_second) return std::nullopt;  // before it could overflow
  }
  const auto when = static_cast<std::time_t>(value);
  if (when < 0 || static_cast<unsigned long long>(when) != value) return std::nullopt;
  return page_date(when);
}
