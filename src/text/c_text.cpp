#include "text/c_text.h"

namespace {

bool is_splice_blank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

// Nothing but blanks between `from` and the end of the line (or of the
// text): compilers join the next line to this one when a backslash stands
// there, blanks or not.
bool only_blanks_to_line_end(const std::string &text, std::size_t from) {
  while (from < text.size() && is_splice_blank(text[from])) ++from;
  return from == text.size() || text[from] == '\n' || text[from] == '\r';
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
