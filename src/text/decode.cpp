/*
 * Turns the C escapes in a text into the bytes they stand for, in one pass from left to right.
 * Each backslash is tried as a one-letter escape, then as octal, then as hexadecimal; one that
 * fits none of these stays in the text.
 */
#include "text/decode.h"

namespace {

bool is_octal(char c) { return c >= '0' && c <= '7'; }

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A result of '\0' means "not a simple escape", so \0 itself is left to the octal branch.
char simple_escape(char c) {
  switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'v': return '\v';
    case '\\': return '\\';
    case '"': return '"';
    case '\'': return '\'';
    case '?': return '?';
    default: return '\0';
  }
}

}  // namespace

std::string decode_c_escapes(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[i + 1];
    if (char simple = simple_escape(next)) {
      out += simple;
      ++i;
    } else if (is_octal(next)) {
      unsigned value = 0;
      std::size_t digits = 0;
      while (digits < 3 && i + 1 + digits < text.size() && is_octal(text[i + 1 + digits]))
        value = value * 8 + static_cast<unsigned>(text[i + 1 + digits++] - '0');
      out += static_cast<char>(value & 0xFF);
      // Stops on the last digit, since the loop's own ++i steps past it.
      i += digits;
    } else if (next == 'x' && i + 2 < text.size() && hex_value(text[i + 2]) >= 0) {
      // Takes every hex digit that follows and keeps the low byte, so \x141 gives 0x41.
      unsigned value = 0;
      std::size_t at = i + 2;
      for (; at < text.size() && hex_value(text[at]) >= 0; ++at)
        value = value * 16 + static_cast<unsigned>(hex_value(text[at]));
      out += static_cast<char>(value & 0xFF);
      i = at - 1;
    } else {
      out += '\\';
    }
  }
  return out;
}
