#include "text/c_text.h"

std::string comment_text(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    out += c;
    if ((c == '*' && next == '/') || (c == '/' && next == '*')) out += ' ';
    if (c == '\\' && (next == '\0' || next == '\n' || next == '\r')) out += ' ';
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

std::string literal_text(const std::string &contents) {
  std::string out;
  out.reserve(contents.size());
  for (char c : contents) {
    if (c == '?' && !out.empty() && out.back() == '?')
      out += "\\?";
    else
      out += c;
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
