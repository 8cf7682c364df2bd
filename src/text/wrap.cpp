#include "text/wrap.h"

#include "text/display_width.h"

namespace {

bool is_line_break(char ch) { return ch == '\n' || ch == '\r'; }

}  // namespace

std::size_t not_newlines(std::string_view text, std::size_t &count) {
  count = 0;
  while (count < text.size() && is_line_break(text[count])) ++count;
  return count;
}

void wrap_cstr(std::string &wrapped, unsigned from_column,
               unsigned second_indent, const std::string &text) {
  const unsigned continuation = from_column + second_indent;
  const std::string indent(continuation, ' ');
  std::string out;
  unsigned column = from_column;
  std::size_t pos = 0;

  while (pos < text.size()) {
    std::size_t breaks = 0;
    not_newlines(std::string_view(text).substr(pos), breaks);
    if (breaks > 0) {
      for (std::size_t i = 0; i < breaks; ++i) out += "\\n";
      pos += breaks;
      if (pos == text.size()) break;
      out += indent;
      column = continuation;
      continue;
    }

    // One word: the blanks that separate it from the previous word, then
    // everything up to the next blank or line break.
    std::size_t end = pos;
    while (end < text.size() && text[end] == ' ') ++end;
    while (end < text.size() && text[end] != ' ' && !is_line_break(text[end]))
      ++end;
    std::string word = text.substr(pos, end - pos);
    pos = end;
    column += display_width(word);

    // A word that passes the last column always starts a new line, even
    // when it is too long for any line (it is never split).
    if (column > wrap_last_column) {
      std::size_t first = word.find_first_not_of(' ');
      if (first != std::string::npos) word.erase(0, first);
      out += "\\n";
      out += indent;
      out += word;
      column = continuation + display_width(word);
    } else {
      out += word;
    }
  }
  wrapped += out;
}
