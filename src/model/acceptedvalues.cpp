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
    result += value;
    result += quote;
  }
  return result;
}
