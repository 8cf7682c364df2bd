/*
 * Turns a text into shell syntax byte by byte. The single-quoted forms start inside quotes and
 * must leave and re-enter them around a control byte's escape, while bash_word starts outside and
 * opens quotes for such a byte alone. single_line quotes nothing and flattens the text instead.
 */
#include "companion/shell_quote.h"

#include <cstring>

namespace {

bool is_control(unsigned char c) { return c < 0x20 || c == 0x7f; }

const char octal_digits[] = "01234567";

bool is_plain_in_bash_word(unsigned char c) {
  if (c >= 0x80) return true;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
    return true;
  // strchr also finds the terminating null of its list, so without the test for 0 a null byte
  // would count as plain.
  return c != 0 && std::strchr("_-.,/+@%:=", c) != nullptr;
}

}  // namespace

std::string sh_single_quoted(const std::string &text) {
  std::string result = "'";
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (ch == '\'') {
      result += "'\\''";
    } else if (is_control(c)) {
      // Closes the literal, writes $'\ooo' and reopens it; the digits are bits 7-6, 5-3 and 2-0,
      // so a tab (9) gives 011.
      result += "'$'\\";
      result += octal_digits[(c >> 6) & 7];
      result += octal_digits[(c >> 3) & 7];
      result += octal_digits[c & 7];
      result += "''";
    } else {
      result += ch;
    }
  }
  return result + "'";
}

std::string fish_single_quoted(const std::string &text) {
  static const char hex_digits[] = "0123456789abcdef";
  std::string result = "'";
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (is_control(c)) {
      // Fish keeps \x as it is inside single quotes, so they are closed before the escape and
      // reopened after it.
      result += "'\\x";
      result += hex_digits[c >> 4];
      result += hex_digits[c & 15];
      result += '\'';
      continue;
    }
    if (ch == '\'' || ch == '\\') result += '\\';
    result += ch;
  }
  return result + "'";
}

std::string bash_word(const std::string &text) {
  if (text.empty()) return "''";
  std::string result;
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (is_plain_in_bash_word(c)) {
      result += ch;
    } else if (is_control(c)) {
      result += "$'\\";
      result += octal_digits[(c >> 6) & 7];
      result += octal_digits[(c >> 3) & 7];
      result += octal_digits[c & 7];
      result += '\'';
    } else {
      result += '\\';
      result += ch;
    }
  }
  return result;
}

std::string single_line(const std::string &text) {
  std::string result;
  bool gap = false;
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (is_control(c) || c == ' ') {
      gap = true;
      continue;
    }
    // The blank waits for a later visible character, so runs at either end leave nothing: "\t a \n
    // b " gives "a b".
    if (gap && !result.empty()) result += ' ';
    gap = false;
    result += ch;
  }
  return result;
}
