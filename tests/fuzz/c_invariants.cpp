/*
 * Checks properties of C source text without a compiler. lex_c scans the raw text for line
 * splices, then cuts it into tokens and notes lexical faults on the way. check_unique_names and
 * same_shape work on those tokens: one looks for names declared twice in a struct or among
 * enumerators, the other compares two token lists while letting names and literal values differ.
 * Findings are appended to the caller's list of problems, and lexing goes on after each one, so a
 * single pass can report several.
 */
#include "c_invariants.h"

#include <cstddef>
#include <set>

namespace {

bool is_ident_start(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ident_char(char c) { return is_ident_start(c) || is_digit(c); }
bool is_octal(char c) { return c >= '0' && c <= '7'; }
bool is_hex(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Expects a character that is_hex accepts; anything else falls through to the last line and gives
// a meaningless number.
int hex_value(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

std::string at_line(int line) { return "line " + std::to_string(line) + ": "; }

// No line may be spliced to the next: a backslash, or the trigraph for one,
// followed by nothing but blanks up to the line end (compilers join lines
// there even after blanks).
void check_splices(const std::string &text, std::vector<std::string> &problems) {
  // Works on the raw text, so splices inside comments and literals are found too. The number
  // reported is the line holding the backslash.
  int line = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') ++line;
    std::size_t after;
    // In the trigraph test below, the string is written with an escaped question mark so that this
    // source doesn't contain the trigraph itself.
    if (text[i] == '\\')
      after = i + 1;
    else if (text.compare(i, 3, "?\?/") == 0)
      after = i + 3;
    else
      continue;
    while (after < text.size() && (text[after] == ' ' || text[after] == '\t')) ++after;
    // Lets a file with CRLF line ends be checked the same way.
    if (after < text.size() && text[after] == '\r') ++after;
    if (after < text.size() && text[after] == '\n')
      problems.push_back(at_line(line) + "line splice");
  }
}

bool is_trigraph_at(const std::string &text, std::size_t i) {
  return i + 2 < text.size() && text[i] == '?' && text[i + 1] == '?' &&
         std::string("=(/)'<!>-").find(text[i + 2]) != std::string::npos;
}

// A literal from its opening quote at `i`; returns the index after it.
std::size_t lex_literal(const std::string &text, std::size_t i, int line,
                        std::vector<std::string> &problems) {
  // Shared by strings and character constants; the opening quote decides which quote closes it and
  // how problems name it.
  const char quote = text[i++];
  const std::string what = quote == '"' ? "string literal" : "character literal";
  char previous = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == quote) return i + 1;
    if (c == '\n') {
      problems.push_back(at_line(line) + what + " broken by a line end");
      // Stops on the line feed without consuming it, so lex_c still counts the line and closes a
      // directive there.
      return i;
    }
    if (c == '?' && previous == '?' && quote == '"')
      problems.push_back(at_line(line) + "\"??\" written raw in a string literal");
    previous = c;
    ++i;
    if (c != '\\') continue;
    previous = 0;
    // A backslash as the very last byte leaves the loop and is reported as an unclosed literal.
    if (i >= text.size()) break;
    const char e = text[i];
    if (std::string("'\"?\\abfnrtv").find(e) != std::string::npos) {
      ++i;
    } else if (is_octal(e)) {
      // C reads at most three octal digits: \377 is 255 and passes, \400 is 256 and is reported.
      int value = 0;
      for (int n = 0; n < 3 && i < text.size() && is_octal(text[i]); ++n, ++i)
        value = value * 8 + (text[i] - '0');
      if (value > 255) problems.push_back(at_line(line) + "octal escape above \\377");
    } else if (e == 'x') {
      ++i;
      // Hexadecimal escapes have no digit limit, so the value stops growing once it is above 255,
      // which prevents overflow. For \x1ff it goes 1, 31, 511; further digits are consumed but not
      // added.
      long value = 0;
      int digits = 0;
      for (; i < text.size() && is_hex(text[i]); ++i, ++digits)
        if (value <= 255) value = value * 16 + hex_value(text[i]);
      if (digits == 0) problems.push_back(at_line(line) + "\\x without hexadecimal digits");
      if (value > 255) problems.push_back(at_line(line) + "hexadecimal escape above \\xff");
    } else {
      problems.push_back(at_line(line) + "escape \\" + std::string(1, e) + " that C does not have");
      ++i;
    }
  }
  problems.push_back(at_line(line) + what + " not closed");
  return i;
}

}  // namespace

// Each round of the loop handles one blank, comment, token or fault at `i` and moves past it.
// Tokens remember whether they stand in a preprocessor directive, whose end is marked by a
// directive_end token with empty text.
std::vector<c_token> lex_c(const std::string &text, std::vector<std::string> &problems) {
  check_splices(text, problems);
  std::vector<c_token> tokens;
  int line = 1;
  bool line_start = true;  // only blanks so far on this line
  bool directive = false;
  std::size_t i = 0;
  // Takes the token from `begin` up to the current `i`, so `i` has to be moved past the token
  // before the call.
  auto push = [&](c_token::kind_t kind, std::size_t begin) {
    tokens.push_back({kind, text.substr(begin, i - begin), directive, line});
    line_start = false;
  };
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      if (directive) tokens.push_back({c_token::directive_end, "", true, line});
      directive = false;
      line_start = true;
      ++line;
      ++i;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const std::size_t end = text.find("*/", i + 2);
      const std::size_t stop = end == std::string::npos ? text.size() : end;
      const std::size_t opener = text.find("/*", i + 2);
      if (opener != std::string::npos && opener < stop)
        problems.push_back(at_line(line) + "comment opener inside a comment");
      if (end == std::string::npos) problems.push_back(at_line(line) + "comment not closed");
      // Lines are counted after the reports, which therefore name the line where the comment
      // opens. A line feed inside the comment doesn't end a directive, matching C, where a comment
      // counts as one space.
      for (std::size_t k = i; k < stop; ++k)
        if (text[k] == '\n') ++line;
      i = end == std::string::npos ? text.size() : end + 2;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '#' && line_start) {
      // Set before the push so that the "#" itself is marked as part of the directive;
      // collect_members relies on that.
      directive = true;
      const std::size_t begin = i++;
      push(c_token::punctuator, begin);
    } else if (is_ident_start(c)) {
      const std::size_t begin = i;
      while (i < text.size() && is_ident_char(text[i])) ++i;
      push(c_token::identifier, begin);
    } else if (is_digit(c) || (c == '.' && i + 1 < text.size() && is_digit(text[i + 1]))) {
      // Follows the preprocessor's wide idea of a number: a sign continues it right after e, E, p
      // or P, so 1.5e+3 and 0x1p-2 are single tokens.
      const std::size_t begin = i++;
      while (i < text.size()) {
        const char d = text[i];
        if ((d == '+' || d == '-') && (text[i - 1] == 'e' || text[i - 1] == 'E' ||
                                       text[i - 1] == 'p' || text[i - 1] == 'P'))
          ++i;
        else if (is_ident_char(d) || d == '.')
          ++i;
        else
          break;
      }
      push(c_token::number, begin);
    } else if (c == '"' || c == '\'') {
      const std::size_t begin = i;
      i = lex_literal(text, i, line, problems);
      push(c == '"' ? c_token::string_literal : c_token::char_literal, begin);
    } else if (is_trigraph_at(text, i)) {
      // Outside comments a trigraph changes the text (inside literals the
      // raw "??" is reported already).
      problems.push_back(at_line(line) + "trigraph ??" + text[i + 2]);
      // Tested ahead of the punctuators, which include "?" and would otherwise split the trigraph
      // into separate tokens.
      i += 3;
    } else if (std::string("{}[]()<>;:,.+-*/%&|^!~=?").find(c) != std::string::npos ||
               (c == '#' && directive)) {
      // Punctuators are single characters, so "->" becomes two tokens.
      const std::size_t begin = i++;
      push(c_token::punctuator, begin);
    } else {
      // The cast keeps bytes above 127 from being printed as negative numbers where char is
      // signed.
      problems.push_back(at_line(line) + "stray byte " + std::to_string(static_cast<unsigned char>(c)));
      ++i;
    }
  }
  // A directive on a last line without a line feed gets its end marker too.
  if (directive) tokens.push_back({c_token::directive_end, "", true, line});
  return tokens;
}

namespace {

// The members one branch configuration declares: `take_if` chooses the
// "#if" side of every conditional, else the "#else" side.
void collect_members(const std::vector<c_token> &tokens, std::size_t begin, std::size_t end,
                     bool take_if, std::vector<std::string> &names) {
  // Holds the state outside each open conditional. It is needed at "#else", so that a branch
  // nested in an inactive one stays inactive, and at "#endif", to restore what held before.
  std::vector<bool> active_stack;
  bool active = true;
  // A declared name is the last identifier before ";" or ",", not counting those in brackets:
  // "const char *name[SIZE];" gives name.
  std::string last_identifier;
  bool in_brackets = false;
  for (std::size_t i = begin; i < end; ++i) {
    const c_token &token = tokens[i];
    if (token.in_directive) {
      if (token.text == "#" && i + 1 < end) {
        const std::string &word = tokens[i + 1].text;
        if (word == "if" || word == "ifdef" || word == "ifndef") {
          active_stack.push_back(active);
          active = active && take_if;
        } else if (word == "else" || word == "elif") {
          // "#elif" is treated like "#else", so with `take_if` false the members of each such
          // branch are collected together.
          const bool outer = active_stack.empty() || active_stack.back();
          active = outer && !take_if;
        } else if (word == "endif" && !active_stack.empty()) {
          active = active_stack.back();
          active_stack.pop_back();
        }
      }
      continue;
    }
    if (!active) continue;
    if (token.kind == c_token::punctuator && token.text == "[") in_brackets = true;
    if (token.kind == c_token::punctuator && token.text == "]") in_brackets = false;
    if (token.kind == c_token::identifier && !in_brackets) last_identifier = token.text;
    if (token.kind == c_token::punctuator && (token.text == ";" || token.text == ",")) {
      if (!last_identifier.empty()) names.push_back(last_identifier);
      last_identifier.clear();
    }
  }
}

void report_repeats(const std::vector<std::string> &names, const std::string &what,
                    std::vector<std::string> &problems) {
  // insert reports whether the name was new, so a name that occurs three times is reported twice.
  std::set<std::string> seen;
  for (const std::string &name : names)
    if (!seen.insert(name).second) problems.push_back(what + " " + name + " declared twice");
}

}  // namespace

void check_unique_names(const std::vector<c_token> &tokens, const std::string &struct_name,
                        std::vector<std::string> &problems) {
  bool found = false;
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (tokens[i].text != "struct" || tokens[i + 1].text != struct_name || tokens[i + 2].text != "{")
      continue;
    std::size_t end = i + 3;
    // Counts braces from the one that opens the struct, so that those of a nested type don't end
    // the search early.
    int depth = 1;
    for (; end < tokens.size(); ++end) {
      if (tokens[end].kind != c_token::punctuator) continue;
      if (tokens[end].text == "{") ++depth;
      if (tokens[end].text == "}" && --depth == 0) break;
    }
    found = true;
    // The two sides of a conditional are checked separately, so a member may be declared once
    // under "#if" and again under "#else". One repeated outside conditionals shows up in both
    // passes and is reported twice.
    for (bool take_if : {true, false}) {
      std::vector<std::string> names;
      collect_members(tokens, i + 3, end, take_if, names);
      report_repeats(names, "member", problems);
    }
    break;
  }
  if (!found) problems.push_back("no definition of struct " + struct_name);

  // Enumerators share the file's scope.
  std::vector<std::string> enumerators;
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (tokens[i].text != "enum" || tokens[i + 2].text != "{") continue;
    // True only at the start and right after a comma, which keeps names used in values out: "A =
    // B, C" yields A and C. Names from the tagged enums go into one list, so a clash between two
    // enums is found.
    bool expect_name = true;
    for (std::size_t k = i + 3; k < tokens.size() && tokens[k].text != "}"; ++k) {
      if (expect_name && tokens[k].kind == c_token::identifier) enumerators.push_back(tokens[k].text);
      expect_name = tokens[k].text == ",";
    }
  }
  report_repeats(enumerators, "enumerator", problems);
}

// Kinds have to agree position by position, but text only for punctuators and directive ends. "int
// a = 1;" thus matches "int b = 2;" but not "int b = 'x';". `difference` is set only when the
// result is false.
bool same_shape(const std::vector<c_token> &a, const std::vector<c_token> &b,
                std::string &difference) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const bool fixed = a[i].kind == c_token::punctuator || a[i].kind == c_token::directive_end;
    if (a[i].kind != b[i].kind || (fixed && a[i].text != b[i].text)) {
      difference = "line " + std::to_string(a[i].line) + " '" + a[i].text + "' against line " +
                   std::to_string(b[i].line) + " '" + b[i].text + "'";
      return false;
    }
  }
  // Tested last, so the first token that differs is reported in preference to a bare difference in
  // length.
  if (a.size() != b.size()) {
    difference = std::to_string(a.size()) + " tokens against " + std::to_string(b.size());
    return false;
  }
  return true;
}
