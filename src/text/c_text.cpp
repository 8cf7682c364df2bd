#include "text/c_text.h"

#include <algorithm>

namespace {

bool is_splice_blank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

// Nothing but blanks between `from` and the end of the line (or of the
// text): compilers join the next line to this one when a backslash stands
// there, blanks or not.
bool only_blanks_to_line_end(const std::string &text, std::size_t from) {
  while (from < text.size() && is_splice_blank(text[from])) ++from;
  return from == text.size() || text[from] == '\n' || text[from] == '\r';
}

bool is_octal_digit(char c) { return c >= '0' && c <= '7'; }

int hex_digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A numeric escape that ends a text and that a digit after it would
// continue: an octal one of fewer than three digits, or a hexadecimal one.
struct open_escape {
  std::size_t start = std::string::npos;  // its backslash; npos for none
  unsigned value = 0;                     // held at 0x100 beyond a byte
  bool hexadecimal = false;
};

open_escape open_escape_at_end(const std::string &text) {
  open_escape last;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) continue;
    open_escape escape;
    escape.start = i;
    std::size_t end = i + 1;  // one past the escape
    if (is_octal_digit(text[end])) {
      for (; end < text.size() && end <= i + 3 && is_octal_digit(text[end]); ++end)
        escape.value = escape.value * 8 + static_cast<unsigned>(text[end] - '0');
      if (end == i + 4) escape.start = std::string::npos;  // three digits: complete
    } else if (text[end] == 'x') {
      escape.hexadecimal = true;
      for (++end; end < text.size() && hex_digit_value(text[end]) >= 0; ++end)
        escape.value =
            std::min(escape.value * 16 + static_cast<unsigned>(hex_digit_value(text[end])), 0x100u);
      if (end == i + 2) escape.start = std::string::npos;  // no digit: no escape of C
    } else {
      escape.start = std::string::npos;
      end = i + 2;
    }
    last = end == text.size() ? escape : open_escape();
    i = end - 1;
  }
  return last;
}

}  // namespace

std::string comment_text(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    out += c;
    if ((c == '*' && next == '/') || (c == '/' && next == '*')) out += ' ';
    // A backslash, or the trigraph "?" "?/" that stands for one, at the end
    // of a line would splice the next line into this one.
    const bool backslash =
        c == '\\' || (c == '/' && i >= 2 && text[i - 1] == '?' && text[i - 2] == '?');
    if (backslash && only_blanks_to_line_end(text, i + 1)) out += '.';
  }
  return out;
}

std::string c_string_contents(const std::string &raw) {
  std::string out;
  out.reserve(raw.size());
  for (char c : raw) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string literal_text(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      // The escape unit: the backslash and the character after it.  With
      // nothing after it that a literal can hold, the backslash is doubled.
      const bool unit =
          i + 1 < text.size() && text[i + 1] != '\n' && text[i + 1] != '\r';
      out += c;
      out += unit ? text[++i] : '\\';
    } else if (c == '"') {
      out += "\\\"";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '?' && !out.empty() && out.back() == '?') {
      out += "\\?";
    } else {
      out += c;
    }
  }
  return out;
}

void append_text(std::string &text, const std::string &more) {
  const open_escape escape = open_escape_at_end(text);
  const bool continued =
      escape.start != std::string::npos && !more.empty() &&
      (escape.hexadecimal ? hex_digit_value(more[0]) >= 0 : is_octal_digit(more[0]));
  // An escape beyond a byte is refused by the description checks anyway.
  if (continued && escape.value <= 0377) {
    text.erase(escape.start);
    text += '\\';
    for (int shift = 6; shift >= 0; shift -= 3)
      text += static_cast<char>('0' + ((escape.value >> shift) & 7));
  }
  text += more;
}

std::string format_text(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '%') out += '%';
  }
  return out;
}

std::string line_breaks_escaped(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}
