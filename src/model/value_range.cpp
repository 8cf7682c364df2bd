#include "model/value_range.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "model/c_literals_check.h"
#include "model/c_names_check.h"

namespace {

// The C type as the messages name it.
std::string type_name(arg_type_code type) {
  return type == ARG_LONGLONG ? "long long" : arg_types[type];
}

// What stops a text from being a bound of `type`, as the end of a
// message; empty when it is a finite number of the type that a C constant
// states.  Blanks, which the conversion of an argument would skip before a
// number, have no place in a bound: the help shows it as written.
std::string bound_problem(const std::string &text, arg_type_code type) {
  bool blank = text.empty();
  for (char c : text)
    if (std::isspace(static_cast<unsigned char>(c))) blank = true;
  if (blank) return "is not a number of type " + type_name(type);
  switch (numeric_default_fit(text, type)) {
    case numeric_fit::fits: break;
    case numeric_fit::not_a_number: return "is not a number of type " + type_name(type);
    // A bit pattern (0xFFFF for a short) would bound at the negative number
    // it stands for, not at the one written.
    case numeric_fit::unsigned_only:
    case numeric_fit::out_of_range: return "is out of the range of " + type_name(type);
    case numeric_fit::truncated_to_zero: return "is too close to zero for " + type_name(type);
    case numeric_fit::not_finite: return "is not a finite number";
  }
  const std::optional<numeric_value> value = converted_value(text, type);
  if (!value) return "is not a number of type " + type_name(type);
  if (!value->integer && !std::isfinite(value->real)) return "is not a finite number";
  return std::string();
}

// The order of a value and a sound bound of the option (a finite number of
// its type), the value no NaN.
int order(const numeric_value &value, const std::string &bound, arg_type_code type) {
  return compare_values(value, *converted_value(bound, type)).value_or(0);
}

// Where a value of the option stands against its sound range: empty within
// it, else the end of a message.
std::string outside(const numeric_value &value, const quillet_option &option) {
  const arg_type_code type = option.arg_type;
  if (!value.integer && std::isnan(value.real)) return "is not a number, which no range holds";
  if (option.min_value && order(value, *option.min_value, type) < 0)
    return "is below its min " + quoted_text(*option.min_value);
  if (option.max_value && order(value, *option.max_value, type) > 0)
    return "is above its max " + quoted_text(*option.max_value);
  return std::string();
}

// The problem of the option's range, as a message; empty when it is sound.
std::string range_problem(const quillet_option &option) {
  const std::string of = " of option " + quoted_text(text_of(option.long_name));
  const arg_type_code type = option.arg_type;
  if (!is_numeric_arg_type(type)) {
    const std::string is = type == ARG_NO     ? "takes no argument"
                           : type == ARG_FLAG ? "is a flag"
                           : type == ARG_ENUM ? "is of type enum"
                                              : "is of type string";
    return "min and max are for numeric options, and option " +
           quoted_text(text_of(option.long_name)) + " " + is;
  }
  for (const auto &[bound, name] : {std::pair{&option.min_value, "min "},
                                    std::pair{&option.max_value, "max "}}) {
    if (!*bound) continue;
    const std::string problem = bound_problem(**bound, type);
    if (!problem.empty()) return name + quoted_text(**bound) + of + " " + problem;
  }
  if (option.min_value && option.max_value &&
      order(*converted_value(*option.min_value, type), *option.max_value, type) > 0)
    return "min " + quoted_text(*option.min_value) + of + " is greater than its max " +
           quoted_text(*option.max_value);
  // An empty default stands for 0; a default that is no number of the type
  // is the default checks' to report.
  if (option.default_value) {
    const std::string &text = *option.default_value;
    if (const auto value = converted_value(text.empty() ? "0" : text, type)) {
      const std::string problem = outside(*value, option);
      if (!problem.empty()) return "default value " + quoted_text(text) + of + " " + problem;
    }
  }
  if (option.accepted_values)
    for (const std::string &text : option.accepted_values->values())
      if (const auto value = converted_value(text, type)) {
        const std::string problem = outside(*value, option);
        if (!problem.empty()) return "accepted value " + quoted_text(text) + of + " " + problem;
      }
  return std::string();
}

}  // namespace

std::string value_range_text(const quillet_option &option) {
  std::string text;
  if (option.min_value) text = "min=" + *option.min_value;
  if (option.min_value && option.max_value) text += ' ';
  if (option.max_value) text += "max=" + *option.max_value;
  return text;
}

std::optional<numeric_value> converted_value(const std::string &text, arg_type_code type) {
  if (!is_numeric_arg_type(type)) return std::nullopt;
  const numeric_fit fit = numeric_default_fit(text, type);
  if (text.empty() || (fit != numeric_fit::fits && fit != numeric_fit::unsigned_only &&
                       fit != numeric_fit::truncated_to_zero && fit != numeric_fit::not_finite))
    return std::nullopt;
  numeric_value value;
  if (is_floating_arg_type(type)) {
    value.integer = false;
    if (type == ARG_LONGDOUBLE)
      value.real = std::strtold(text.c_str(), nullptr);
    else if (type == ARG_FLOAT)
      value.real = static_cast<float>(std::strtod(text.c_str(), nullptr));
    else
      value.real = std::strtod(text.c_str(), nullptr);
    return value;
  }
  value.whole = type == ARG_LONG ? std::strtol(text.c_str(), nullptr, 0)
                                 : std::strtoll(text.c_str(), nullptr, 0);
  // A bit pattern stands for the negative number of its type.
  if (fit == numeric_fit::unsigned_only)
    value.whole -= type == ARG_SHORT ? static_cast<long long>(USHRT_MAX) + 1
                                     : static_cast<long long>(UINT_MAX) + 1;
  return value;
}

std::optional<int> compare_values(const numeric_value &a, const numeric_value &b) {
  if (a.integer && b.integer) return a.whole < b.whole ? -1 : a.whole > b.whole ? 1 : 0;
  const long double x = a.integer ? static_cast<long double>(a.whole) : a.real;
  const long double y = b.integer ? static_cast<long double>(b.whole) : b.real;
  if (std::isnan(x) || std::isnan(y)) return std::nullopt;
  return x < y ? -1 : x > y ? 1 : 0;
}

integer_limits limits_of(arg_type_code type) {
  switch (type) {
    case ARG_SHORT: return {SHRT_MIN, SHRT_MAX};
    case ARG_INT: return {INT_MIN, INT_MAX};
    case ARG_LONG: return {LONG_MIN, LONG_MAX};
    default: return {LLONG_MIN, LLONG_MAX};
  }
}

bool bound_holds_every_value(const std::string &bound, arg_type_code type, bool is_min) {
  if (!is_numeric_arg_type(type) || is_floating_arg_type(type)) return false;
  const std::optional<numeric_value> value = converted_value(bound, type);
  if (!value) return false;
  const integer_limits limits = limits_of(type);
  return value->whole == (is_min ? limits.lowest : limits.highest);
}

bool range_needs_test(const quillet_option &option) {
  if (!has_value_range(option) || !is_numeric_arg_type(option.arg_type)) return false;
  if (is_floating_arg_type(option.arg_type)) return true;
  return (option.min_value && !bound_holds_every_value(*option.min_value, option.arg_type, true)) ||
         (option.max_value && !bound_holds_every_value(*option.max_value, option.arg_type, false));
}

bool check_value_range(const quillet_option &option, diagnostics &sink) {
  if (!has_value_range(option)) return true;
  const std::string problem = range_problem(option);
  if (problem.empty()) return true;
  sink.report(sink.place(option.def_file.get(), option.def_line) + problem);
  return false;
}
