/*
 * Splits an include file's text into named sections in a single pass over its lines. Each line is
 * first tried as a heading; a heading closes the section before it and opens or reopens one, and
 * other lines are appended to the open section. Reading stops at the first line that breaks a
 * rule, and the sections read until then stay in the result.
 */
#include "companion/man_include.h"

#include <cstddef>

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(const std::string &line) {
  std::size_t start = 0, end = line.size();
  while (start < end && is_blank(line[start])) ++start;
  while (end > start && is_blank(line[end - 1])) --end;
  return line.substr(start, end - start);
}

// The section name of a heading line, in capitals with single blanks, or
// empty when the line is no heading.
std::string heading_name(const std::string &line) {
  const std::string text = trimmed(line);
  // The letter required after the bracket also means that name is never empty below, so its back()
  // calls are valid.
  if (text.size() < 3 || text.front() != '[' || text.back() != ']' || !is_letter(text[1]))
    return {};
  std::string name;
  for (std::size_t at = 1; at + 1 < text.size(); ++at) {
    const char c = text[at];
    if (is_blank(c)) {
      // A tab counts as a blank too, so "[see \t also]" gives "SEE ALSO".
      if (name.back() != ' ') name += ' ';
    } else if (is_letter(c) || is_digit(c) || c == '-' || c == '_') {
      name += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    } else {
      return {};
    }
  }
  while (name.back() == ' ') name.pop_back();
  return name;
}

bool is_comment(const std::string &line) {
  return line.compare(0, 3, ".\\\"") == 0 || line.compare(0, 3, "'\\\"") == 0;
}

// Lines before `from` are left alone: they belong to an earlier heading of the same name and are
// already trimmed.
void drop_blank_ends(std::vector<std::string> &lines, std::size_t from) {
  while (lines.size() > from && trimmed(lines.back()).empty()) lines.pop_back();
  std::size_t first = from;
  while (first < lines.size() && trimmed(lines[first]).empty()) ++first;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(from),
              lines.begin() + static_cast<std::ptrdiff_t>(first));
}

}  // namespace

// A heading without text still has its section, so the result can point to an empty list. The
// pointer is valid only while `sections` is unchanged.
const std::vector<std::string> *man_include::lines_of(const std::string &name) const {
  for (const man_include_section &section : sections)
    if (section.name == name) return &section.lines;
  return nullptr;
}

bool read_man_include(const std::string &text, man_include &include,
                      man_include_problem &problem) {
  include = man_include();
  man_include_section *current = nullptr;
  // Where the text of the current heading starts among its section's lines.
  std::size_t text_start = 0;
  auto finish = [&] {
    if (current) drop_blank_ends(current->lines, text_start);
  };
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Without a final line feed this passes the end of the text, which ends the loop.
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();

    const std::string name = heading_name(line);
    if (name == "NAME") {
      problem = {number, "[NAME] cannot be given: the NAME line comes from the description "
                         "(--name gives its short description)"};
      return false;
    }
    if (!name.empty()) {
      // This must come before the push_back below, which may move the sections and leave `current`
      // dangling.
      finish();
      current = nullptr;
      for (man_include_section &section : include.sections)
        if (section.name == name) current = &section;
      if (!current) {
        include.sections.push_back({name, {}});
        current = &include.sections.back();
      }
      text_start = current->lines.size();
    } else if (current) {
      current->lines.push_back(line);
    } else if (!trimmed(line).empty() && !is_comment(line)) {
      problem = {number, "text before the first [SECTION] heading"};
      return false;
    }
  }
  // No heading follows the last section, so its blank ends are dropped here.
  finish();
  return true;
}
