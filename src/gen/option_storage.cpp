#include "gen/option_storage.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "model/option_facts.h"
#include "skels/source/option_storage.h"
#include "text/c_text.h"

namespace {

const char *const structure_pointer = "args_info";


// The text, without its leading blanks, is a C decimal constant: digits
// with an optional fraction and exponent, after an optional sign.
bool is_decimal_constant(const std::string &text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  auto digits = [&] {
    std::size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i - start;
  };
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

// The text, without its leading blanks and sign, names an infinity or a
// NaN the way strtod reads them ("inf", "infinity", "nan", "nan(...)", in
// any case).
bool is_infinity_or_nan(const std::string &text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::string word;
  for (; i < text.size(); ++i) word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  return word == "inf" || word == "infinity" || word == "nan" ||
         (word.size() > 4 && word.compare(0, 4, "nan(") == 0 && word.back() == ')');
}

}  // namespace

// A numeric default as a C expression of the option's type.  An empty text
// (which the conversion reads as 0) is 0; a floating default that is no
// decimal constant (inf, nan, a hexadecimal form) is converted at run time
// as an argument would be; a short or int default in the unsigned part of
// the range (a bit pattern such as 0xFFFF) gets a cast, so that the
// assignment does not warn.
std::string numeric_default(const std::string &text, arg_type_code type) {
  if (text.empty()) return "0";
  if (is_floating_arg_type(type)) {
    if (is_decimal_constant(text)) {
      // Digits alone are an integer constant in C, which may not fit any
      // integer type: a point makes them the floating constant that strtod
      // reads.
      const std::string constant =
          text.find_first_of(".eE") == std::string::npos ? text + "." : text;
      // A long double constant needs its suffix to keep the precision that
      // the conversion of an argument gives; a float is the double value
      // narrowed, as the conversion of an argument narrows it (the cast
      // also says that the narrowing is meant).
      if (type == ARG_LONGDOUBLE) return constant + "L";
      if (type == ARG_FLOAT) return "(float) " + constant;
      return constant;
    }
    // Infinities and NaNs are exact in double, and strtod is C90; only a
    // hexadecimal long double needs strtold, through the macro of the
    // source that falls back on strtod where C90 has no strtold.
    const char *conversion = type == ARG_LONGDOUBLE
                                 ? (is_infinity_or_nan(text) ? "(long double) strtod"
                                                             : "QUILLET_STRTOLD")
                             : type == ARG_FLOAT ? "(float) strtod"
                                                 : "strtod";
    return std::string(conversion) + " (\"" + literal_text(text) + "\", 0)";
  }
  if (type == ARG_SHORT || type == ARG_INT) {
    errno = 0;
    char *end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 0);
    const long long signed_max = type == ARG_SHORT ? SHRT_MAX : INT_MAX;
    if (errno != ERANGE && value > signed_max)
      return std::string("(") + arg_types[type] + ") " + text;
  }
  return text;
}

namespace {

// The value a cleared option holds: its default, else a null value (0 for
// a number, so that no field of the structure is left indeterminate).
std::string cleared_value(const quillet_option &option, const std::string &scope) {
  const bool has_default = option.default_value.has_value();
  if (option.multiple) return "NULL";
  switch (option.arg_type) {
    case ARG_STRING:
      return has_default ? "quillet_strdup (" + default_expression(option, scope) + ")" : "NULL";
    case ARG_FLAG:
      return option.flag_default.value_or(true) ? "1" : "0";
    case ARG_ENUM:
      return has_default ? default_expression(option, scope) : scope + var_name_of(option) + "__NULL";
    default:
      return has_default ? default_expression(option, scope) : "0";
  }
}

}  // namespace

std::string default_expression(const quillet_option &option, const std::string &scope) {
  const std::string &text = option.default_value.value_or("");
  switch (option.arg_type) {
    case ARG_STRING:
      return "\"" + literal_text(text) + "\"";
    case ARG_ENUM:
      return enumerator_of(option, text, scope);
    default:
      return numeric_default(text, option.arg_type);
  }
}

void add_free_option(skel::fragments &list, const quillet_option &option) {
  if (option.arg_type == ARG_NO || option.arg_type == ARG_FLAG) return;
  const bool is_string = option.arg_type == ARG_STRING;
  if (option.multiple) {
    free_multiple_gen_class lines;
    lines.is_string = is_string;
    lines.var_name = var_name_of(option);
    lines.struct_var = structure_pointer;
    list.add(lines);
  } else {
    free_string_gen_class lines;
    lines.is_string = is_string;
    lines.var_name = var_name_of(option);
    lines.struct_var = structure_pointer;
    list.add(lines);
  }
}

void add_clear_given(skel::fragments &list, const quillet_option &option) {
  clear_given_gen_class line;
  line.struct_var = structure_pointer;
  line.in_group_multiple = option.multiple && option.group_name.has_value();
  line.var_name = var_name_of(option);
  list.add(line);
}

void add_clear_option(skel::fragments &list, const quillet_option &option,
                      const std::string &scope) {
  if (option.arg_type == ARG_NO) return;
  clear_arg_gen_class lines;
  lines.var_name = var_name_of(option);
  lines.value_suffix = option.arg_type == ARG_FLAG && !option.multiple ? "flag" : "arg";
  lines.value = cleared_value(option, scope);
  lines.write_orig = option.arg_type != ARG_FLAG;
  list.add(lines);
}
