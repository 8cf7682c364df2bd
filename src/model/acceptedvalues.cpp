#include "model/acceptedvalues.h"

void AcceptedValues::insert(const std::string &value) {
  sequence_.push_back(value);
  members_.insert(value);
}

bool AcceptedValues::contains(const std::string &value) const {
  return members_.count(value) != 0;
}

std::string AcceptedValues::toString(bool escape) const {
  const char *quote = escape ? "\\\"" : "\"";
  std::string result;
  for (const std::string &value : sequence_) {
    if (!result.empty()) result += ", ";
    result += quote;
    if (!escape) {
      result += value;
    } else {
      // A value keeps the C escapes it was written with: a quote after an
      // odd number of backslashes is escaped already.
      std::size_t backslashes = 0;
      for (char c : value) {
        if (c == '"' && backslashes % 2 == 0) result += '\\';
        result += c;
        backslashes = c == '\\' ? backslashes + 1 : 0;
      }
    }
    result += quote;
  }
  return result;
}
