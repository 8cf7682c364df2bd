#include "model/acceptedvalues.h"

void AcceptedValues::insert(const std::string &value) {
  sequence_.push_back(value);
  members_.insert(value);
}

bool AcceptedValues::contains(const std::string &value) const {
  return members_.count(value) != 0;
}
