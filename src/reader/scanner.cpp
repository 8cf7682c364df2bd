// Hand-written scanner for option descriptions.  It behaves as a lex
// scanner with three start conditions would: in every mode the longest
// lexeme that a rule of the mode matches wins, and on equal length the
// earlier rule.  Keywords need no delimiter, so "packagex" is a keyword
// followed by a character.
#include "reader/scanner.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "model/argtypes.h"

YYSTYPE yylval;
YYLTYPE yylloc;
const char *yytext = "";

int quillet_count_line = 1;
char linebuf[1024] = "";
int tokenpos = 0;

namespace {

enum class scan_mode { normal, range, string };

// Result of one lexeme: a token code, or a lexeme that is skipped.
constexpr int skipped = -1;

constexpr int tab_width = 8;

struct keyword {
  std::string_view text;
  int token;
  int type_code;  // for TOK_ARGTYPE
};

const keyword keywords[] = {
    {"package", TOK_PACKAGE, 0},
    {"version", TOK_VERSION, 0},
    {"purpose", TOK_PURPOSE, 0},
    {"description", TOK_DESCRIPTION, 0},
    {"usage", TOK_USAGE, 0},
    {"versiontext", TOK_VERSIONTEXT, 0},
    {"args", TOK_ARGS, 0},
    {"section", TOK_SECTION, 0},
    {"sectiondesc", TOK_SECTIONDESC, 0},
    {"text", TOK_TEXT, 0},
    {"defgroup", TOK_DEFGROUP, 0},
    {"groupdesc", TOK_GROUPDESC, 0},
    {"defmode", TOK_DEFMODE, 0},
    {"modedesc", TOK_MODEDESC, 0},
    {"option", TOK_OPTION, 0},
    {"groupoption", TOK_GROUPOPTION, 0},
    {"modeoption", TOK_MODEOPTION, 0},
    {"yes", TOK_YES, 0},
    {"required", TOK_YES, 0},
    {"no", TOK_NO, 0},
    {"optional", TOK_NO, 0},
    {"flag", TOK_FLAG, 0},
    {"on", TOK_ON, 0},
    {"off", TOK_OFF, 0},
    {"default", TOK_DEFAULT, 0},
    {"typestr", TOK_TYPESTR, 0},
    {"details", TOK_DETAILS, 0},
    {"values", TOK_VALUES, 0},
    {"group", TOK_GROUP, 0},
    {"mode", TOK_MODE, 0},
    {"dependon", TOK_DEPENDON, 0},
    {"multiple", TOK_MULTIPLE, 0},
    {"argoptional", TOK_ARGOPTIONAL, 0},
    {"hidden", TOK_HIDDEN, 0},
    {"string", TOK_ARGTYPE, ARG_STRING},
    {"int", TOK_ARGTYPE, ARG_INT},
    {"short", TOK_ARGTYPE, ARG_SHORT},
    {"long", TOK_ARGTYPE, ARG_LONG},
    {"float", TOK_ARGTYPE, ARG_FLOAT},
    {"double", TOK_ARGTYPE, ARG_DOUBLE},
    {"longdouble", TOK_ARGTYPE, ARG_LONGDOUBLE},
    {"longlong", TOK_ARGTYPE, ARG_LONGLONG},
    {"enum", TOK_ARGTYPE, ARG_ENUM},
};

// The keywords grouped by their first letter, so that each position is
// compared only with the few keywords that can start there.
class keyword_index {
 public:
  keyword_index() {
    for (const keyword &entry : keywords)
      by_letter_[entry.text[0] - 'a'].push_back(&entry);
  }

  // The longest keyword that `text` begins with, or null.
  const keyword *longest_prefix(std::string_view text) const {
    if (text.empty() || text[0] < 'a' || text[0] > 'z') return nullptr;
    const keyword *best = nullptr;
    for (const keyword *entry : by_letter_[text[0] - 'a'])
      if ((!best || entry->text.size() > best->text.size()) &&
          text.substr(0, entry->text.size()) == entry->text)
        best = entry;
    return best;
  }

 private:
  std::vector<const keyword *> by_letter_[26];
};

const keyword_index &keyword_table() {
  static const keyword_index index;
  return index;
}

struct scanner_state {
  std::string input;
  std::size_t pos = 0;
  bool loaded = false;
  scan_mode mode = scan_mode::normal;
  std::vector<scan_mode> mode_stack;
  std::string buff;    // value of the string being scanned
  std::string lexeme;  // storage behind yytext
};

scanner_state state;

[[noreturn]] void fatal(const char *message, const char *detail) {
  if (detail)
    std::fprintf(stderr, "quillet: %s: %s\n", message, detail);
  else
    std::fprintf(stderr, "quillet: %s\n", message);
  std::exit(2);
}

// The whole of standard input, read in blocks.
std::string read_standard_input() {
  std::string data;
  std::vector<char> block(64 * 1024);
  for (;;) {
    std::size_t count = std::fread(block.data(), 1, block.size(), stdin);
    data.append(block.data(), count);
    if (count < block.size()) break;
  }
  if (std::ferror(stdin))
    fatal("error reading the description", std::strerror(errno));
  return data;
}

void set_lexeme(std::size_t start, std::size_t length) {
  state.lexeme.assign(state.input, start, length);
  yytext = state.lexeme.c_str();
}

void clear_lexeme() {
  state.lexeme.clear();
  yytext = state.lexeme.c_str();
}

void enter(scan_mode mode) {
  state.mode_stack.push_back(state.mode);
  state.mode = mode;
}

void leave() {
  state.mode = state.mode_stack.back();
  state.mode_stack.pop_back();
}

std::size_t run_length(std::size_t from, char c) {
  std::size_t end = from;
  while (end < state.input.size() && state.input[end] == c) ++end;
  return end - from;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_short_name(char c) {
  return c == '-' || c == '?' || is_digit(c) || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z');
}

// A byte that no rule of the mode takes: it does not move the column, so a
// report points at it.  A NUL byte has no text to show.
int invalid_char() {
  set_lexeme(state.pos, state.input[state.pos] == '\0' ? 0 : 1);
  state.pos += 1;
  return TOK_INVALID_CHAR;
}

// Returns the one-character token at the cursor and moves past it.
int single(int token) {
  set_lexeme(state.pos++, 1);
  updateTokenInfo(1);
  return token;
}

// Lexemes that yield no token (blanks, comments, line breaks, the pieces of
// a string) leave yytext alone: yylex goes on until it returns a token, and
// then yytext holds that token's lexeme.

// "#" up to the end of the line; the line feed is not part of it, and
// neither is a NUL byte, which is reported on its own.
void skip_comment() {
  const std::string &in = state.input;
  while (state.pos < in.size() && in[state.pos] != '\n' && in[state.pos] != '\0')
    ++state.pos;
}

int scan_normal() {
  const std::string &in = state.input;
  const char c = in[state.pos];

  if (const keyword *entry = keyword_table().longest_prefix(
          std::string_view(in).substr(state.pos))) {
    const std::size_t length = entry->text.size();
    set_lexeme(state.pos, length);
    state.pos += length;
    updateTokenInfo(static_cast<int>(length));
    if (entry->token == TOK_ARGTYPE) yylval.type_code = entry->type_code;
    if (entry->token == TOK_OPTION || entry->token == TOK_GROUPOPTION ||
        entry->token == TOK_MODEOPTION)
      yylloc.first_line = quillet_count_line;
    return entry->token;
  }

  switch (c) {
    case '=':
    case ',':
      return single(c);
    case '(':
      enter(scan_mode::range);
      return single(c);
    case '"':
      enter(scan_mode::string);
      ++state.pos;
      updateTokenInfo(1);
      return skipped;
    case ' ': {
      const std::size_t count = run_length(state.pos, ' ');
      state.pos += count;
      updateTokenInfo(static_cast<int>(count));
      return skipped;
    }
    case '\t': {
      const std::size_t count = run_length(state.pos, '\t');
      state.pos += count;
      updateTokenInfo(static_cast<int>(count) * tab_width);
      return skipped;
    }
    case '#':
      skip_comment();
      return skipped;
    case '\n':
      // The line feed together with the line after it: that line's text
      // becomes the context of reports, then it is scanned normally.
      ++state.pos;
      update_count_line();
      return skipped;
    case '\r':
      ++state.pos;
      return skipped;
    default:
      break;
  }

  if (is_short_name(c)) {
    yylval.chr = c;
    return single(TOK_CHAR);
  }
  return invalid_char();
}

// Between "(" and ")" of a multiplicity: bounds must be written without
// blanks, and a line break there is reported like any other stray byte.
int scan_range() {
  const std::string &in = state.input;
  const char c = in[state.pos];
  switch (c) {
    case '-':
      return single('-');
    case ')':
      leave();
      return single(')');
    case '#':
      skip_comment();
      return skipped;
    case '\r':
      ++state.pos;
      return skipped;
    case '\n':
      // The line is not counted: the report shows the line of the range
      // with the caret where the line ends.
      ++state.pos;
      clear_lexeme();
      return TOK_INVALID_CHAR;
    default:
      break;
  }
  if (is_digit(c)) {
    std::size_t end = state.pos;
    while (end < in.size() && is_digit(in[end])) ++end;
    set_lexeme(state.pos, end - state.pos);
    state.pos = end;
    yylval.str = state.lexeme;
    updateTokenInfo(static_cast<int>(state.lexeme.size()));
    return TOK_SIZE;
  }
  return invalid_char();
}

// Inside double quotes.  The value keeps C escapes as written, except that
// backslash-n becomes a line feed and a backslash before the end of a line
// (blanks allowed between) joins the two lines.
int scan_string() {
  const std::string &in = state.input;
  const std::string_view text(in);
  const std::size_t size = in.size();
  const std::size_t at = state.pos;
  auto next_is = [&](std::size_t offset, char expected) {
    return at + offset < size && in[at + offset] == expected;
  };
  // Appends the next `length` bytes as they stand and moves past them.
  auto keep = [&](std::size_t length) {
    buffer(text.substr(at, length));
    state.pos += length;
    updateTokenInfo(static_cast<int>(length));
    return skipped;
  };

  switch (in[at]) {
    case '\\': {
      if (next_is(1, '\\') && next_is(2, 'n')) return keep(3);
      if (next_is(1, '"')) return keep(2);
      if (next_is(1, 'n')) {
        buffer("\n");
        state.pos += 2;
        updateTokenInfo(2);
        return skipped;
      }
      const std::size_t spaces = run_length(at + 1, ' ');
      if (next_is(1 + spaces, '\n')) {
        state.pos += spaces + 2;
        update_count_line(text.substr(at, spaces + 2));
        return skipped;
      }
      return keep(1);
    }
    case '"':
      leave();
      yylval.str = flush_buffer();
      return single(TOK_STRING);
    case '\n': {
      const std::size_t count = run_length(at, '\n');
      buffer(text.substr(at, count));
      state.pos += count;
      update_count_line(text.substr(at, count));
      return skipped;
    }
    case '\0':
      return invalid_char();
    default: {
      // A run of ordinary characters, each of which would be a lexeme of
      // its own: same value and column, one append.
      std::size_t end = at + 1;
      while (end < size && in[end] != '\\' && in[end] != '"' &&
             in[end] != '\n' && in[end] != '\0')
        ++end;
      return keep(end - at);
    }
  }
}

int scan() {
  if (!state.loaded) {
    state.input = read_standard_input();
    state.loaded = true;
  }
  for (;;) {
    if (state.pos >= state.input.size()) {
      // An unfinished string is dropped; an open range simply ends.
      state.buff.clear();
      clear_lexeme();
      return 0;
    }
    int token = skipped;
    switch (state.mode) {
      case scan_mode::normal: token = scan_normal(); break;
      case scan_mode::range: token = scan_range(); break;
      case scan_mode::string: token = scan_string(); break;
    }
    if (token != skipped) return token;
  }
}

// Makes `text`, at most 1023 bytes of it, the current line.
void set_linebuf(std::string_view text) {
  const std::size_t length = std::min(text.size(), sizeof linebuf - 1);
  std::memcpy(linebuf, text.data(), length);
  linebuf[length] = '\0';
}

}  // namespace

int yylex() {
  try {
    return scan();
  } catch (const std::bad_alloc &) {
    fatal("not enough memory to read the description", nullptr);
  }
}

void update_count_line() {
  ++quillet_count_line;
  tokenpos = 0;
  std::string_view rest = std::string_view(state.input).substr(state.pos);
  set_linebuf(rest.substr(0, rest.find('\n')));
}

void update_count_line(std::string_view text) {
  for (std::size_t at = text.find('\n'); at != std::string_view::npos;
       at = text.find('\n', at + 1)) {
    ++quillet_count_line;
    tokenpos = 0;
    std::string_view rest = text.substr(at + 1);
    set_linebuf(rest.substr(0, rest.find('\n')));
  }
}

void updateTokenInfo(int n) {
  tokenpos += n < 0 ? static_cast<int>(std::strlen(yytext)) : n;
}

void buffer(std::string_view text) { state.buff.append(text); }

std::string flush_buffer() {
  std::string value = std::move(state.buff);
  state.buff.clear();
  return value;
}

void quillet_scanner_reset() {
  state.input.clear();
  state.pos = 0;
  state.loaded = false;
  state.mode = scan_mode::normal;
  state.mode_stack.clear();
  state.buff.clear();
  clear_lexeme();
  yylval = YYSTYPE();
  yylloc = YYLTYPE();
  quillet_count_line = 1;
  linebuf[0] = '\0';
  tokenpos = 0;
}

void quillet_scanner_reset(std::string text) {
  quillet_scanner_reset();
  state.input = std::move(text);
  state.loaded = true;
}
