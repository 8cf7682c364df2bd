#include "model/c_literals_check.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>

#include "model/c_names_check.h"
#include "model/option_facts.h"

namespace {

// Returns -1 for anything but a hex digit, so callers test the sign before they use the value.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool is_octal(char c) { return c >= '0' && c <= '7'; }

// A universal character name: exactly `digits` hex digits after "\u" or
// "\U", naming neither a character of the basic set (except "$", "@" and
// "`"), nor a surrogate, nor a value beyond Unicode.
bool valid_ucn(const std::string &text, std::size_t from, std::size_t digits) {
  if (from + digits > text.size()) return false;
  // Eight hex digits reach at most 0xFFFFFFFF, which unsigned long can hold, so the value cannot
  // wrap before the range tests.
  unsigned long value = 0;
  for (std::size_t i = from; i < from + digits; ++i) {
    const int v = hex_value(text[i]);
    if (v < 0) return false;
    value = value * 16 + static_cast<unsigned long>(v);
  }
  if (value < 0xA0 && value != 0x24 && value != 0x40 && value != 0x60) return false;
  if (value >= 0xD800 && value <= 0xDFFF) return false;
  return value <= 0x10FFFF;
}

// An empty text counts as blank too. The characters are listed rather than left to isspace, whose
// answer depends on the locale.
bool is_blank_text(const std::string &text) {
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') return false;
  return true;
}

// Whether an integer text is hexadecimal or octal (its first digit is 0)
// without a minus sign: such a text may give a short or an int the bit
// pattern of its unsigned type, as C reads the constant, while a decimal
// one keeps to the signed range.  The generated conversion reads numbers
// by the same rule.
bool is_bit_pattern_text(const std::string &text) {
  const std::size_t digit = text.find_first_of("0123456789");
  return digit != std::string::npos && text[digit] == '0' &&
         text.find('-') > digit;
}

numeric_fit integer_fit(const std::string &text, arg_type_code type) {
  if (text.empty()) return numeric_fit::fits;  // an empty default stands for 0
  const char *start = text.c_str();
  char *end = nullptr;
  errno = 0;
  long long value = 0;
  if (type == ARG_LONG) {
    value = std::strtol(start, &end, 0);
  } else {
    value = std::strtoll(start, &end, 0);
  }
  if (end != start + text.size() || is_blank_text(text)) return numeric_fit::not_a_number;
  if (errno == ERANGE) return numeric_fit::out_of_range;
  long long min = 0, max = 0, unsigned_max = 0;
  switch (type) {
    case ARG_SHORT: min = SHRT_MIN, max = SHRT_MAX, unsigned_max = USHRT_MAX; break;
    case ARG_INT: min = INT_MIN, max = INT_MAX, unsigned_max = UINT_MAX; break;
    default: return numeric_fit::fits;  // long and long long: strto* said it all
  }
  if (value >= min && value <= max) return numeric_fit::fits;
  if (value > max && value <= unsigned_max && is_bit_pattern_text(text))
    return numeric_fit::unsigned_only;
  return numeric_fit::out_of_range;
}

numeric_fit floating_fit(const std::string &text, arg_type_code type) {
  if (text.empty()) return numeric_fit::fits;  // an empty default stands for 0
  const char *start = text.c_str();
  char *end = nullptr;
  errno = 0;
  long double value = 0;
  long double largest = 0;
  if (type == ARG_LONGDOUBLE) {
    value = std::strtold(start, &end);
    largest = LDBL_MAX;
  } else {
    value = std::strtod(start, &end);
    largest = type == ARG_FLOAT ? FLT_MAX : DBL_MAX;
  }
  const int conversion_error = errno;
  if (end != start + text.size() || is_blank_text(text)) return numeric_fit::not_a_number;
  // An explicit infinity or NaN is a value of every floating type (the
  // source converts it at run time); an overflow gives infinity too, but
  // says so.
  if (std::isnan(value)) return numeric_fit::fits;
  if (std::isinf(value))
    return conversion_error == ERANGE ? numeric_fit::out_of_range : numeric_fit::fits;
  if (std::fabs(value) > largest) return numeric_fit::out_of_range;
  if (value == 0 && conversion_error == ERANGE) return numeric_fit::truncated_to_zero;
  return numeric_fit::fits;
}

class literal_checker {
 public:
  literal_checker(const description &desc, diagnostics &sink) : desc_(desc), sink_(sink) {}

  // A missing text passes, and at most one bad escape is reported for each text.
  void text(const maybe_text &value, const std::string &what, int line) {
    if (!value) return;
    const std::string bad = first_invalid_escape(*value);
    if (bad.empty()) return;
    report(line, "invalid escape sequence " + quoted_text(bad) + " in " + what);
  }

  void report(int line, const std::string &message) {
    // Texts several options share (a section) are reported once, at the
    // first of them.
    if (reported_.insert(message).second)
      sink_.report(description_place(desc_, line, sink_) + message);
  }

  // Looks at its own record rather than at problems_, which may already hold entries from the
  // caller.
  bool sound() const { return reported_.empty(); }

 private:
  const description &desc_;
  diagnostics &sink_;
  // Messages without their place, so the same message at another line counts as a repeat.
  std::set<std::string> reported_;
};

// `what` names the text: "default value" or "accepted value".
std::string fit_message(numeric_fit fit, const std::string &what, const std::string &value,
                        const std::string &of, const std::string &type) {
  const std::string shown = what + " " + quoted_text(value) + of;
  switch (fit) {
    case numeric_fit::out_of_range: return shown + " is out of the range of " + type;
    case numeric_fit::not_finite: return shown + " is not a finite number";
    case numeric_fit::truncated_to_zero: return shown + " is too close to zero for " + type;
    case numeric_fit::not_a_number: return shown + " is not a number";
    case numeric_fit::fits:
    case numeric_fit::unsigned_only: break;
  }
  return std::string();
}

// The C type as messages name it.
std::string type_name(arg_type_code type) {
  switch (type) {
    case ARG_LONGLONG: return "long long";
    default: return arg_types[type] ? arg_types[type] : "";
  }
}

}  // namespace

std::string invalid_escape_at(const std::string &text, std::size_t at) {
  const std::size_t next = at + 1;
  if (next >= text.size()) return "\\";
  const char c = text[next];
  switch (c) {
    case '\'':
    case '"':
    case '?':
    case '\\':
    case 'a':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't':
    case 'v': return std::string();
    default: break;
  }
  // Takes at most three digits, as C does: "\1234" is "\123" followed by an ordinary 4. "\400" is
  // 256, above 0377, and is returned as invalid.
  if (is_octal(c)) {
    std::size_t end = next;
    unsigned value = 0;
    while (end < text.size() && end < next + 3 && is_octal(text[end]))
      value = value * 8 + static_cast<unsigned>(text[end++] - '0');
    return value <= 0377 ? std::string() : text.substr(at, end - at);
  }
  if (c == 'x') {
    std::size_t end = next + 1;
    unsigned long value = 0;
    // Set once and kept, because a long row of digits can wrap the value back to 0xFF or below.
    bool too_big = false;
    while (end < text.size() && hex_value(text[end]) >= 0) {
      value = value * 16 + static_cast<unsigned long>(hex_value(text[end++]));
      if (value > 0xFF) too_big = true;
    }
    return end == next + 1 || too_big ? text.substr(at, end - at) : std::string();
  }
  if (c == 'u' || c == 'U') {
    const std::size_t digits = c == 'u' ? 4 : 8;
    if (valid_ucn(text, next + 1, digits)) return std::string();
    std::size_t end = next + 1;
    while (end < text.size() && end < next + 1 + digits && hex_value(text[end]) >= 0) ++end;
    return text.substr(at, end - at);
  }
  return text.substr(at, 2);
}

std::string first_invalid_escape(const std::string &text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') continue;
    std::string bad = invalid_escape_at(text, i);
    if (!bad.empty()) return bad;
    // Without this step the second of two backslashes would start an escape of its own, and an
    // escaped backslash before a "d" would be reported as "\d".
    ++i;  // the escaped character; octal and hex digits are ordinary text
  }
  return std::string();
}

numeric_fit numeric_default_fit(const std::string &text, arg_type_code type) {
  if (is_floating_arg_type(type)) return floating_fit(text, type);
  if (is_numeric_arg_type(type)) return integer_fit(text, type);
  return numeric_fit::fits;
}

bool check_c_literals(const description &desc, diagnostics &sink,
                      const c_literal_sources &sources) {
  literal_checker check(desc, sink);

  const description::statement_lines &lines = desc.lines;
  if (!sources.package_is_raw) check.text(desc.package, "the package", lines.package);
  if (!sources.version_is_raw) check.text(desc.version, "the version", lines.version);
  check.text(desc.purpose, "the purpose", lines.purpose);
  check.text(desc.description_text, "the description", lines.description);
  check.text(desc.usage, "the usage", lines.usage);
  check.text(desc.versiontext, "the versiontext", lines.versiontext);
  for (const auto &group : desc.groups)
    check.text(group.second.desc, "the description of group " + quoted_text(group.first),
               group.second.def_line);
  for (const auto &mode : desc.modes)
    check.text(mode.second.desc, "the description of mode " + quoted_text(mode.first),
               mode.second.def_line);
  // A command's help text stands in the program's help and is the purpose
  // of a command without one; the command's own texts are checked with its
  // description.
  for (const command_entry &command : desc.commands)
    check.text(command.help, "the help text of command " + quoted_text(command.name),
               command.line);

  if (desc.operands) {
    const operands_statement &operands = *desc.operands;
    check.text(operands.word, "the operands' word", operands.line);
    check.text(operands.help, "the help text of the operands", operands.line);
    // The generated parser compares the count, an unsigned int, with each.
    const std::optional<unsigned long long> bounds[] = {operands.min, operands.max};
    for (const std::optional<unsigned long long> &bound : bounds)
      if (bound && *bound > UINT_MAX)
        check.report(operands.line, "operands bound " + quoted_text(std::to_string(*bound)) +
                                        " is above the range of unsigned int");
  }

  for (const auto &record : desc.options) {
    const quillet_option &option = *record;
    const int line = option.def_line;
    const std::string of = " of option " + quoted_text(option.long_name ? *option.long_name : "");
    check.text(option.description, "the description" + of, line);
    check.text(option.default_value, "the default value" + of, line);
    check.text(option.type_label, "the typestr" + of, line);
    check.text(option.details, "the details" + of, line);
    check.text(option.text_before, "the text before" + of.substr(3), line);
    check.text(option.text_after, "the text after" + of.substr(3), line);
    if (option.section) check.text(option.section, "the section " + quoted_text(*option.section), line);
    if (option.section && option.section_desc)
      check.text(option.section_desc, "the description of section " + quoted_text(*option.section),
                 line);
    if (option.accepted_values)
      for (const std::string &value : option.accepted_values->values())
        check.text(value, "the accepted value " + quoted_text(value) + of, line);

    if (option.default_value) {
      const numeric_fit fit = numeric_default_fit(*option.default_value, option.arg_type);
      const std::string message = fit_message(fit, "default value", *option.default_value, of,
                                              type_name(option.arg_type));
      if (!message.empty()) check.report(line, message);
    }
    // An accepted value is converted as an argument is, which refuses a
    // number out of range but takes one too close to zero.
    if (option.accepted_values && is_numeric_arg_type(option.arg_type))
      for (const std::string &value : option.accepted_values->values())
        if (numeric_default_fit(value, option.arg_type) == numeric_fit::out_of_range)
          check.report(line, fit_message(numeric_fit::out_of_range, "accepted value", value, of,
                                         type_name(option.arg_type)));
    // The generated parser keeps each bound in an unsigned int.
    if (option.multiple) {
      for (const auto *bound : {&option.occurrences.min, &option.occurrences.max})
        if (*bound && **bound > UINT_MAX)
          check.report(line, "multiple bound " + quoted_text(std::to_string(**bound)) + of +
                                 " is above the range of unsigned int");
    }
  }
  return check.sound();
}
