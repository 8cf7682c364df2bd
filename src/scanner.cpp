// Hand-written scanner for option descriptions.  It behaves as a lex
// scanner with three start conditions would: in every mode the longest
// lexeme that a rule of the mode matches wins, and on equal length the
// earlier rule.  Keywords need no delimiter, so "packagex" is a keyword
// followed by a character.
#include "scanner.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "argtypes.h"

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
  const char *text;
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
    std::size_t best_length = 0;
    for (const keyword *entry : by_letter_[text[0] - 'a']) {
      std::size_t length = std::strlen(entry->text);
      if (length > best_length && text.substr(0, length) == entry->text) {
        best = entry;
        best_length = length;
      }
    }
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
int invalid_char(std::size_t length) {
  set_lexeme(state.pos, state.input[state.pos] == '\0' ? 0 : length);
  state.pos += length;
  return TOK_INVALID_CHAR;
}

// "#" up to the end of the line; the line feed is not part of it, and
// neither is a NUL byte, which is reported on its own.
void skip_comment() {
  std::size_t end = state.pos;
  while (end < state.input.size() && state.input[end] != '\n' &&
         state.input[end] != '\0')
    ++end;
  set_lexeme(state.pos, end - state.pos);
  state.pos = end;
}

int scan_normal() {
  const std::string &in = state.input;
  const char c = in[state.pos];

  if (const keyword *entry = keyword_table().longest_prefix(
          std::string_view(in).substr(state.pos))) {
    set_lexeme(state.pos, std::strlen(entry->text));
    state.pos += state.lexeme.size();
    updateTokenInfo(-1);
    if (entry->token == TOK_ARGTYPE) yylval.type_code = entry->type_code;
    if (entry->token == TOK_OPTION || entry->token == TOK_GROUPOPTION ||
        entry->token == TOK_MODEOPTION)
      yylloc.first_line = quillet_count_line;
    return entry->token;
  }

  switch (c) {
    case '=':
    case ',':
      set_lexeme(state.pos++, 1);
      updateTokenInfo(1);
      return c;
    case '(':
      set_lexeme(state.pos++, 1);
      enter(scan_mode::range);
      updateTokenInfo(1);
      return c;
    case '"':
      set_lexeme(state.pos++, 1);
      enter(scan_mode::string);
      updateTokenInfo(1);
      return skipped;
    case ' ': {
      std::size_t count = run_length(state.pos, ' ');
      set_lexeme(state.pos, count);
      state.pos += count;
      updateTokenInfo(static_cast<int>(count));
      return skipped;
    }
    case '\t': {
      std::size_t count = run_length(state.pos, '\t');
      set_lexeme(state.pos, count);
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
      set_lexeme(state.pos++, 1);
      update_count_line(nullptr);
      return skipped;
    case '\r':
      set_lexeme(state.pos++, 1);
      return skipped;
    default:
      break;
  }

  if (is_short_name(c)) {
    set_lexeme(state.pos++, 1);
    yylval.chr = c;
    updateTokenInfo(1);
    return TOK_CHAR;
  }
  return invalid_char(1);
}

// Between "(" and ")" of a multiplicity: bounds must be written without
// blanks, and a line break there is reported like any other stray byte.
int scan_range() {
  const std::string &in = state.input;
  const char c = in[state.pos];
  switch (c) {
    case '-':
      set_lexeme(state.pos++, 1);
      updateTokenInfo(1);
      return '-';
    case ')':
      set_lexeme(state.pos++, 1);
      leave();
      updateTokenInfo(1);
      return ')';
    case '#':
      skip_comment();
      return skipped;
    case '\r':
      set_lexeme(state.pos++, 1);
      return skipped;
    case '\n':
      // The line is not counted: the report shows the line of the range
      // with the caret where the line ends.
      state.pos++;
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
    updateTokenInfo(-1);
    return TOK_SIZE;
  }
  return invalid_char(1);
}

// Inside double quotes.  The value keeps C escapes as written, except that
// backslash-n becomes a line feed and a backslash before the end of a line
// (blanks allowed between) joins the two lines.
int scan_string() {
  const std::string &in = state.input;
  const std::size_t size = in.size();
  const std::size_t at = state.pos;
  const char c = in[at];
  auto next_is = [&](std::size_t offset, char expected) {
    return at + offset < size && in[at + offset] == expected;
  };

  if (c == '\\') {
    if (next_is(1, '\\') && next_is(2, 'n')) {
      set_lexeme(at, 3);
      state.pos += 3;
      buffer(state.lexeme);
      updateTokenInfo(3);
      return skipped;
    }
    if (next_is(1, 'n')) {
      set_lexeme(at, 2);
      state.pos += 2;
      buffer("\n");
      updateTokenInfo(2);
      return skipped;
    }
    if (next_is(1, '"')) {
      set_lexeme(at, 2);
      state.pos += 2;
      buffer(state.lexeme);
      updateTokenInfo(2);
      return skipped;
    }
    std::size_t spaces = run_length(at + 1, ' ');
    if (next_is(1 + spaces, '\n')) {
      set_lexeme(at, spaces + 2);
      state.pos += spaces + 2;
      update_count_line(yytext);
      return skipped;
    }
    set_lexeme(at, 1);
    state.pos += 1;
    buffer(state.lexeme);
    updateTokenInfo(1);
    return skipped;
  }

  switch (c) {
    case '"':
      set_lexeme(at, 1);
      state.pos += 1;
      leave();
      updateTokenInfo(1);
      yylval.str = flush_buffer();
      return TOK_STRING;
    case '\n': {
      std::size_t count = run_length(at, '\n');
      set_lexeme(at, count);
      state.pos += count;
      buffer(state.lexeme);
      update_count_line(yytext);
      return skipped;
    }
    case '\0':
      return invalid_char(1);
    default:
      break;
  }

  // A run of ordinary characters, each of which would be a lexeme of its
  // own: same value and column, one append.
  std::size_t end = at + 1;
  while (end < size && in[end] != '\\' && in[end] != '"' && in[end] != '\n' &&
         in[end] != '\0')
    ++end;
  buffer(std::string_view(in).substr(at, end - at));
  updateTokenInfo(static_cast<int>(end - at));
  set_lexeme(end - 1, 1);
  state.pos = end;
  return skipped;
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

}  // namespace

int yylex() {
  try {
    return scan();
  } catch (const std::bad_alloc &) {
    fatal("not enough memory to read the description", nullptr);
  }
}

void update_count_line(const char *text) {
  if (!text) {
    // The line feed just consumed: the line after it, up to its own line
    // feed, becomes the current line.
    ++quillet_count_line;
    tokenpos = 0;
    const std::string &in = state.input;
    std::size_t length = 0;
    while (state.pos + length < in.size() && in[state.pos + length] != '\n' &&
           length < sizeof linebuf - 1)
      ++length;
    std::memcpy(linebuf, in.data() + state.pos, length);
    linebuf[length] = '\0';
    return;
  }
  for (const char *p = text; *p; ++p) {
    if (*p != '\n') continue;
    ++quillet_count_line;
    tokenpos = 0;
    std::size_t length = std::strcspn(p + 1, "\n");
    if (length > sizeof linebuf - 1) length = sizeof linebuf - 1;
    std::memcpy(linebuf, p + 1, length);
    linebuf[length] = '\0';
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

void quillet_scanner_reset(std::string text) {
  state.input = std::move(text);
  state.pos = 0;
  state.loaded = true;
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
