/*
 * Rewrites names character by character for use in generated C and cuts directories off file
 * names; characters outside the small replaced sets pass through unchanged.
 */
#include "text/names.h"

#include <cctype>
#include <cstring>

namespace {

// strchr also finds the null that ends `chars`, so without the '\0' test a null character inside
// the text would become "_".
std::string replace_each_of(const std::string &text, const char *chars) {
  std::string result(text);
  for (char &c : result)
    if (c != '\0' && std::strchr(chars, c)) c = '_';
  return result;
}

}  // namespace

std::string canonize_names(const std::string &text) { return replace_each_of(text, "-./"); }

std::string canonize_name(const std::string &text) { return replace_each_of(text, " -./"); }

std::string canonize_enum(const std::string &text) {
  std::string result;
  for (char c : text) {
    if (c == '-')
      result += "MINUS_";
    else if (c == '+')
      result += "PLUS_";
    else
      result += c;
  }
  return result;
}

// For var_name "level" the value "-1" gives level_arg_MINUS_1.
std::string from_value_to_enum(const std::string &var_name, const std::string &value) {
  return var_name + "_arg_" + canonize_enum(value);
}

std::string to_upper(const std::string &text) {
  std::string result(text);
  for (char &c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// A text that ends in "/" gives an empty string.
std::string strip_path(const std::string &text) {
  std::size_t cut = text.rfind('/');
  if (cut == std::string::npos) cut = text.rfind('\\');
  return cut == std::string::npos ? text : text.substr(cut + 1);
}
