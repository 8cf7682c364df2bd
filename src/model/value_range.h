// The range of a numeric option's values (its min and max properties):
// the numbers the generated conversion makes of the bounds and of the other
// texts the range is compared with, the checks of an option's range, and
// the text that shows a range.
#ifndef QUILLET_MODEL_VALUE_RANGE_H
#define QUILLET_MODEL_VALUE_RANGE_H

#include <optional>
#include <string>

#include "model/option.h"
#include "report/diagnostics.h"

// The option bounds its values.
inline bool has_value_range(const quillet_option &option) {
  return option.min_value.has_value() || option.max_value.has_value();
}

// The range as the help and the generated parser's message show it: the
// bounds as written, "min=1 max=64", "min=1" or "max=64"; empty without a
// range.
std::string value_range_text(const quillet_option &option);

// A number of one numeric type as the generated parser holds it once it has
// converted the number's text: an integer (a short's or an int's bit pattern
// such as 0xFFFF read as the negative number it stands for), or a floating
// value (a float rounded to float, a double to double).
struct numeric_value {
  bool integer = true;
  long long whole = 0;   // the value of an integer type
  long double real = 0;  // the value of a floating type
};

// The value that the generated conversion gives `text` for the numeric
// `type`; none when the conversion refuses the text (no number of the type,
// or one outside it), or for a type that is not numeric.
std::optional<numeric_value> converted_value(const std::string &text, arg_type_code type);

// The order of two values of one type: below 0, 0 or above 0 as `a` is
// below, equal to or above `b`; none when they are unordered (a NaN).
std::optional<int> compare_values(const numeric_value &a, const numeric_value &b);

// The lowest and the highest value of an integer type on this machine, as
// the checks of the bounds take them (long long for a type that is no
// integer type).
struct integer_limits {
  long long lowest;
  long long highest;
};
integer_limits limits_of(arg_type_code type);

// An integer bound that leaves no value of its type out: a min at the lowest
// value of the type on this machine, a max at the highest.  False for a
// floating type.
bool bound_holds_every_value(const std::string &bound, arg_type_code type, bool is_min);

// Some value of the option's type lies outside its range, so the generated
// parser tests each value: a range of a floating type (a NaN lies in none),
// or one of an integer type with a bound that leaves values out.
bool range_needs_test(const quillet_option &option);

// Checks the range of an option that passed its other checks: a range only
// on a numeric option, each bound a finite number of the option's type,
// min not above max, and the default and every accepted value within the
// range.  Reports the first problem at the option's line; true when there
// is none.
bool check_value_range(const quillet_option &option, diagnostics &sink);

#endif
