// Hand-written scanner for option descriptions.  It behaves as a lex
// scanner with three start conditions would: in every mode the longest
// lexeme that a rule of the mode matches wins, and on equal length the
// earlier rule.  Keywords need no delimiter, so "packagex" is a keyword
// followed by a character.
#include "reader/scanner.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "model/argtypes.h"

namespace {

// Result of one lexeme: a token code, or a lexeme that is skipped.
constexpr int skipped = -1;

constexpr int tab_width = 8;

struct keyword {
  std::string_view text;
  int token;
  arg_type_code type_code;  // for TOK_ARGTYPE
};

const keyword keywords[] = {
    {"package", TOK_PACKAGE, ARG_NO},
    {"version", TOK_VERSION, ARG_NO},
    {"purpose", TOK_PURPOSE, ARG_NO},
    {"description", TOK_DESCRIPTION, ARG_NO},
    {"usage", TOK_USAGE, ARG_NO},
    {"versiontext", TOK_VERSIONTEXT, ARG_NO},
    {"args", TOK_ARGS, ARG_NO},
    {"section", TOK_SECTION, ARG_NO},
    {"sectiondesc", TOK_SECTIONDESC, ARG_NO},
    {"text", TOK_TEXT, ARG_NO},
    {"defgroup", TOK_DEFGROUP, ARG_NO},
    {"groupdesc", TOK_GROUPDESC, ARG_NO},
    {"defmode", TOK_DEFMODE, ARG_NO},
    {"modedesc", TOK_MODEDESC, ARG_NO},
    {"option", TOK_OPTION, ARG_NO},
    {"groupoption", TOK_GROUPOPTION, ARG_NO},
    {"modeoption", TOK_MODEOPTION, ARG_NO},
    {"yes", TOK_YES, ARG_NO},
    {"required", TOK_YES, ARG_NO},
    {"no", TOK_NO, ARG_NO},
    {"optional", TOK_NO, ARG_NO},
    {"flag", TOK_FLAG, ARG_NO},
    {"on", TOK_ON, ARG_NO},
    {"off", TOK_OFF, ARG_NO},
    {"default", TOK_DEFAULT, ARG_NO},
    {"typestr", TOK_TYPESTR, ARG_NO},
    {"details", TOK_DETAILS, ARG_NO},
    {"values", TOK_VALUES, ARG_NO},
    {"group", TOK_GROUP, ARG_NO},
    {"mode", TOK_MODE, ARG_NO},
    {"dependon", TOK_DEPENDON, ARG_NO},
    {"multiple", TOK_MULTIPLE, ARG_NO},
    {"argoptional", TOK_ARGOPTIONAL, ARG_NO},
    {"hidden", TOK_HIDDEN, ARG_NO},
    {"string", TOK_ARGTYPE, ARG_STRING},
    {"int", TOK_ARGTYPE, ARG_INT},
    {"short", TOK_ARGTYPE, ARG_SHORT},
    {"long", TOK_ARGTYPE, ARG_LONG},
    {"float", TOK_ARGTYPE, ARG_FLOAT},
    {"double", TOK_ARGTYPE, ARG_DOUBLE},
    {"longdouble", TOK_ARGTYPE, ARG_LONGDOUBLE},
    {"longlong", TOK_ARGTYPE, ARG_LONGLONG},
    {"enum", TOK_ARGTYPE, ARG_ENUM},
    {"command", TOK_COMMAND, ARG_NO},
    {"commands", TOK_COMMANDS, ARG_NO},
    {"errors", TOK_ERRORS, ARG_NO},
    {"min", TOK_MIN, ARG_NO},
    {"max", TOK_MAX, ARG_NO},
    {"env", TOK_ENV, ARG_NO},
    {"operands", TOK_OPERANDS, ARG_NO},
    {"gettext", TOK_GETTEXT, ARG_NO},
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

// At most this many characters of a line are kept for the reports.
constexpr std::size_t linebuf_size = 1023;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_short_name(char c) {
  return c == '-' || c == '?' || is_digit(c) || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z');
}

}  // namespace

description_scanner::description_scanner(std::string text) : input_(std::move(text)) {}

void description_scanner::set_lexeme(std::size_t start, std::size_t length) {
  lexeme_.assign(input_, start, length);
}

void description_scanner::clear_lexeme() { lexeme_.clear(); }

void description_scanner::enter(scan_mode mode) {
  mode_stack_.push_back(mode_);
  mode_ = mode;
}

void description_scanner::leave() {
  mode_ = mode_stack_.back();
  mode_stack_.pop_back();
}

std::size_t description_scanner::run_length(std::size_t from, char c) const {
  std::size_t end = from;
  while (end < input_.size() && input_[end] == c) ++end;
  return end - from;
}

// A byte that no rule of the mode takes: it does not move the column, so a
// report points at it.  A NUL byte has no text to show.
int description_scanner::invalid_char() {
  set_lexeme(pos_, input_[pos_] == '\0' ? 0 : 1);
  pos_ += 1;
  return TOK_INVALID_CHAR;
}

// Returns the one-character token at the cursor and moves past it.
int description_scanner::single(int token) {
  set_lexeme(pos_++, 1);
  updateTokenInfo(1);
  return token;
}

// Lexemes that yield no token (blanks, comments, line breaks, the pieces of
// a string) leave yytext alone: yylex goes on until it returns a token, and
// then yytext holds that token's lexeme.

// "#" up to the end of the line; the line feed is not part of it, and
// neither is a NUL byte, which is reported on its own.
void description_scanner::skip_comment() {
  while (pos_ < input_.size() && input_[pos_] != '\n' && input_[pos_] != '\0') ++pos_;
}

int description_scanner::scan_normal() {
  const std::string &in = input_;
  const char c = in[pos_];

  if (const keyword *entry =
          keyword_table().longest_prefix(std::string_view(in).substr(pos_))) {
    const std::size_t length = entry->text.size();
    set_lexeme(pos_, length);
    pos_ += length;
    updateTokenInfo(static_cast<int>(length));
    if (entry->token == TOK_ARGTYPE) yylval_.type_code = entry->type_code;
    if (entry->token == TOK_OPTION || entry->token == TOK_GROUPOPTION ||
        entry->token == TOK_MODEOPTION)
      yylloc_.first_line = count_line_;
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
      ++pos_;
      updateTokenInfo(1);
      return skipped;
    case ' ': {
      const std::size_t count = run_length(pos_, ' ');
      pos_ += count;
      updateTokenInfo(static_cast<int>(count));
      return skipped;
    }
    case '\t': {
      const std::size_t count = run_length(pos_, '\t');
      pos_ += count;
      updateTokenInfo(static_cast<int>(count) * tab_width);
      return skipped;
    }
    case '#':
      skip_comment();
      return skipped;
    case '\n':
      // The line feed together with the line after it: that line's text
      // becomes the context of reports, then it is scanned normally.
      ++pos_;
      update_count_line();
      return skipped;
    case '\r':
      ++pos_;
      return skipped;
    default:
      break;
  }

  if (is_short_name(c)) {
    yylval_.chr = c;
    return single(TOK_CHAR);
  }
  return invalid_char();
}

// Between "(" and ")" of a multiplicity: bounds must be written without
// blanks, and a line break there is reported like any other stray byte.
int description_scanner::scan_range() {
  const std::string &in = input_;
  const char c = in[pos_];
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
      ++pos_;
      return skipped;
    case '\n':
      // The line is not counted: the report shows the line of the range
      // with the caret where the line ends.
      ++pos_;
      clear_lexeme();
      return TOK_INVALID_CHAR;
    default:
      break;
  }
  if (is_digit(c)) {
    std::size_t end = pos_;
    while (end < in.size() && is_digit(in[end])) ++end;
    set_lexeme(pos_, end - pos_);
    pos_ = end;
    yylval_.str = lexeme_;
    updateTokenInfo(static_cast<int>(lexeme_.size()));
    return TOK_SIZE;
  }
  return invalid_char();
}

// Inside double quotes.  The value keeps C escapes as written, except that
// backslash-n becomes a line feed and a backslash before the end of a line
// (blanks allowed between) joins the two lines.
int description_scanner::scan_string() {
  const std::string &in = input_;
  const std::string_view text(in);
  const std::size_t size = in.size();
  const std::size_t at = pos_;
  auto next_is = [&](std::size_t offset, char expected) {
    return at + offset < size && in[at + offset] == expected;
  };
  // Appends the next `length` bytes as they stand and moves past them.
  auto keep = [&](std::size_t length) {
    buffer(text.substr(at, length));
    pos_ += length;
    updateTokenInfo(static_cast<int>(length));
    return skipped;
  };

  switch (in[at]) {
    case '\\': {
      if (next_is(1, '\\') && next_is(2, 'n')) return keep(3);
      if (next_is(1, '"')) return keep(2);
      if (next_is(1, 'n')) {
        buffer("\n");
        pos_ += 2;
        updateTokenInfo(2);
        return skipped;
      }
      // A carriage return before the line feed (a file saved on Windows)
      // belongs to the line end.
      const std::size_t spaces = run_length(at + 1, ' ');
      const std::size_t cr = next_is(1 + spaces, '\r') ? 1 : 0;
      if (next_is(1 + spaces + cr, '\n')) {
        pos_ += spaces + cr + 2;
        update_count_line(text.substr(at, spaces + cr + 2));
        return skipped;
      }
      return keep(1);
    }
    case '"':
      leave();
      yylval_.str = flush_buffer();
      return single(TOK_STRING);
    case '\n': {
      const std::size_t count = run_length(at, '\n');
      buffer(text.substr(at, count));
      pos_ += count;
      update_count_line(text.substr(at, count));
      return skipped;
    }
    case '\0':
      return invalid_char();
    case '\r':
      if (next_is(1, '\n')) {
        // The line end of a file saved on Windows: the value gets the line
        // feed alone.
        ++pos_;
        return skipped;
      }
      return keep(1);
    default: {
      // A run of ordinary characters, each of which would be a lexeme of
      // its own: same value and column, one append.
      std::size_t end = at + 1;
      while (end < size && in[end] != '\\' && in[end] != '"' && in[end] != '\n' &&
             in[end] != '\0' && in[end] != '\r')
        ++end;
      return keep(end - at);
    }
  }
}

int description_scanner::yylex() {
  for (;;) {
    if (pos_ >= input_.size()) {
      // An unfinished string is dropped; an open range simply ends.
      buff_.clear();
      clear_lexeme();
      // A string that the input ends in is no token any statement takes,
      // even after a complete statement: it ends the input with a syntax
      // error (an empty token text, as at the end of input) instead of
      // vanishing.
      if (mode_ == scan_mode::string) {
        leave();
        return TOK_INVALID_CHAR;
      }
      return 0;
    }
    int token = skipped;
    switch (mode_) {
      case scan_mode::normal: token = scan_normal(); break;
      case scan_mode::range: token = scan_range(); break;
      case scan_mode::string: token = scan_string(); break;
    }
    if (token != skipped) return token;
  }
}

// Makes `text`, at most 1023 bytes of it and nothing from a NUL byte on,
// the current line.
void description_scanner::set_linebuf(std::string_view text) {
  text = text.substr(0, std::min(text.find('\0'), linebuf_size));
  linebuf_.assign(text.data(), text.size());
}

void description_scanner::update_count_line() {
  ++count_line_;
  tokenpos_ = 0;
  std::string_view rest = std::string_view(input_).substr(pos_);
  set_linebuf(rest.substr(0, rest.find('\n')));
}

void description_scanner::update_count_line(std::string_view text) {
  for (std::size_t at = text.find('\n'); at != std::string_view::npos;
       at = text.find('\n', at + 1)) {
    ++count_line_;
    tokenpos_ = 0;
    std::string_view rest = text.substr(at + 1);
    set_linebuf(rest.substr(0, rest.find('\n')));
  }
}

void description_scanner::updateTokenInfo(int n) {
  const std::size_t step = n < 0 ? std::strlen(yytext()) : static_cast<std::size_t>(n);
  // The column saturates instead of overflowing on absurdly long lines.
  const std::size_t room = static_cast<std::size_t>(INT_MAX - tokenpos_);
  tokenpos_ = step >= room ? INT_MAX : tokenpos_ + static_cast<int>(step);
}

void description_scanner::buffer(std::string_view text) { buff_.append(text); }

std::string description_scanner::flush_buffer() {
  std::string value = std::move(buff_);
  buff_.clear();
  return value;
}
