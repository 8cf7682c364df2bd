#include "gen/literal_scan.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "gen/literal_length_check.h"
#include "text/decode.h"

namespace {

const std::size_t npos = std::string::npos;

// Where the comment at `pos` ends, or `pos` when none starts there.
std::size_t after_comment(const std::string &text, std::size_t pos) {
  if (pos + 1 >= text.size() || text[pos] != '/') return pos;
  if (text[pos + 1] == '*') {
    const std::size_t end = text.find("*/", pos + 2);
    return end == npos ? text.size() : end + 2;
  }
  if (text[pos + 1] == '/') {
    const std::size_t end = text.find('\n', pos + 2);
    return end == npos ? text.size() : end;
  }
  return pos;
}

std::size_t after_blanks_and_comments(const std::string &text, std::size_t pos) {
  while (pos < text.size()) {
    const std::size_t next = after_comment(text, pos);
    if (next != pos) {
      pos = next;
      continue;
    }
    const char c = text[pos];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') break;
    ++pos;
  }
  return pos;
}

// The end of the contents of the literal whose opening quote is at `pos`:
// the closing quote, or the end of the line or text when there is none.
std::size_t contents_end(const std::string &text, std::size_t pos, char quote) {
  std::size_t at = pos + 1;
  while (at < text.size() && text[at] != quote && text[at] != '\n')
    at += text[at] == '\\' && at + 1 < text.size() ? 2 : 1;
  return std::min(at, text.size());
}

std::size_t after_quoted(const std::string &text, std::size_t end) {
  return end < text.size() && text[end] != '\n' ? end + 1 : end;
}

}  // namespace

std::vector<long_literal> long_literals(const std::string &c_text, std::size_t limit) {
  std::vector<long_literal> found;
  // Lines are counted only up to the literals reported.
  std::size_t line = 1, counted_to = 0;
  std::size_t pos = 0;
  const std::size_t size = c_text.size();
  std::vector<std::pair<std::size_t, std::size_t>> pieces;  // start and size of each
  while (pos < size) {
    // The next byte that may start a comment or a literal.  The generated
    // text holds no NUL byte; one would only end the search early.
    const char *found_at = std::strpbrk(c_text.c_str() + pos, "/'\"");
    if (!found_at) break;
    pos = static_cast<std::size_t>(found_at - c_text.c_str());
    const char c = *found_at;
    if (c == '/') {
      const std::size_t next = after_comment(c_text, pos);
      pos = next == pos ? pos + 1 : next;
      continue;
    }
    if (c == '\'') {
      pos = after_quoted(c_text, contents_end(c_text, pos, '\''));
      continue;
    }
    // The pieces of one literal; an escape stands for one character and is
    // never shorter than it, so only pieces longer than the limit together
    // need decoding.
    const std::size_t start = pos;
    pieces.clear();
    std::size_t written = 0;
    do {
      const std::size_t end = contents_end(c_text, pos, '"');
      pieces.emplace_back(pos + 1, end - pos - 1);
      written += end - pos - 1;
      pos = after_blanks_and_comments(c_text, after_quoted(c_text, end));
    } while (pos < size && c_text[pos] == '"');
    if (written <= limit) continue;
    std::size_t length = 0;
    for (const auto &piece : pieces)
      length += decode_c_escapes(c_text.substr(piece.first, piece.second)).size();
    if (length > limit) {
      line += static_cast<std::size_t>(
          std::count(c_text.begin() + static_cast<std::ptrdiff_t>(counted_to),
                     c_text.begin() + static_cast<std::ptrdiff_t>(start), '\n'));
      counted_to = start;
      found.push_back({line, length});
    }
  }
  return found;
}

bool generated_literals_sound(const std::string &path, const std::string &c_text,
                              diagnostics &sink) {
  const std::vector<long_literal> found = long_literals(c_text, c99_string_literal_limit);
  for (const long_literal &literal : found)
    sink.report("quillet: " + std::string(path.c_str()) + ":" + std::to_string(literal.line) +
                ": the generated code would hold a string of " + std::to_string(literal.length) +
                " characters, over the " + std::to_string(c99_string_literal_limit) +
                " that C99 compilers must accept");
  return found.empty();
}
