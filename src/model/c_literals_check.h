// The texts and numbers of a finished description as the generated code
// writes them into C literals: every backslash sequence of a text must be a
// valid C escape, every numeric default a value of its type that a C
// constant can state, every accepted value of a numeric option a value that
// the generated conversion takes, and every occurrence bound a value of
// unsigned int.
// Messages read "<file>:<line>: <text>" like the other reports about a
// description, the line being that of the statement that gave the text.
#ifndef QUILLET_MODEL_C_LITERALS_CHECK_H
#define QUILLET_MODEL_C_LITERALS_CHECK_H

#include <string>
#include <vector>

#include "model/description.h"
#include "report/diagnostics.h"

// The backslash sequence of `text` that starts at `at` (a backslash) when
// it is no valid C escape: an unknown letter ("\d"), "\x" without a hex
// digit or above "\xff", an octal escape above "\377", a "\u" or "\U" with
// too few hex digits or naming a character C forbids there, or a backslash
// ending the text.  Empty when the escape is valid.
std::string invalid_escape_at(const std::string &text, std::size_t at);

// The first invalid backslash sequence of `text`, empty when there is none.
std::string first_invalid_escape(const std::string &text);

// How a numeric default (or an accepted value) fits the type of its
// option.  The integer types take the value strtoll (strtol for long)
// reads, the floating types the value strtod (strtold for long double)
// reads, with the ranges of this machine.  A decimal short or int takes its
// signed range, a hexadecimal or octal one its unsigned range too.
enum class numeric_fit {
  fits,               // a value of the type
  unsigned_only,      // short or int, hexadecimal or octal: fits the unsigned type
                      // only (0xFFFF for a short), so the generated code writes it
                      // with a cast
  out_of_range,       // fits no range of the type (a decimal 65535 for a short),
                      // beyond long or long long, or beyond the largest finite
                      // float, double or long double
  not_finite,         // infinity or not-a-number
  truncated_to_zero,  // too close to zero for the type: a C constant of it
                      // would be 0 (compilers warn)
  not_a_number,       // empty, or not a number of the type at all
};

// For a type that is not numeric, `fits`.
numeric_fit numeric_default_fit(const std::string &text, arg_type_code type);

// Whether the texts that would be checked as written come from the tool's
// command line instead (--set-package, --set-version): raw text, which the
// generator escapes itself.
struct c_literal_sources {
  bool package_is_raw = false;
  bool version_is_raw = false;
};

// Every invalid escape, unfit default, accepted value out of range and
// bound, reported to `sink`; true when there is none.
bool check_c_literals(const description &desc, diagnostics &sink,
                      const c_literal_sources &sources = c_literal_sources());

#endif
