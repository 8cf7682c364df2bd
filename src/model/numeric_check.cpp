// Numeric checks of default values and accepted values: a text is valid for
// a numeric type when the C conversion of that type consumes it entirely
// (the ranges are checked with the other C literals).
#include <cstdlib>

#include "model/validation.h"

bool check_numeric_validity(const std::string &text, arg_type_code type) {
  const char *start = text.c_str();
  char *end = nullptr;
  switch (type) {
    case ARG_INT:
    case ARG_SHORT:
    case ARG_LONG:
    case ARG_LONGLONG:
      // Base 0: decimal, "0x" hexadecimal or leading-zero octal.  Only the
      // syntax matters here; values out of range are accepted.
      std::strtol(start, &end, 0);
      break;
    case ARG_FLOAT:
    case ARG_DOUBLE:
    case ARG_LONGDOUBLE:
      std::strtod(start, &end);
      break;
    default:
      return true;
  }
  return end == start + text.size();
}

// An empty text stands for 0 only as a default, which its author wrote; an
// empty argument is no number, so an empty accepted value could never be
// taken.
bool check_values(const AcceptedValues &values, arg_type_code type) {
  for (const std::string &value : values.values()) {
    if (value.empty() && is_numeric_arg_type(type)) return false;
    if (!check_numeric_validity(value, type)) return false;
  }
  return true;
}
