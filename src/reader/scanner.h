// The scanner of option descriptions: turns the text of a description into
// tokens for the parser and keeps the source position that error reports
// print (line number, text of the current line, column on it).
#ifndef QUILLET_SCANNER_H
#define QUILLET_SCANNER_H

#include <string>
#include <string_view>
#include <vector>

#include "model/argtypes.h"

// Token codes.  End of input is 0 and the punctuation tokens "=", ",", "(",
// ")" and "-" are their own character codes; the named tokens follow from
// 258 on.  The parser is the only other party that has to agree on them.
enum quillet_token {
  TOK_PACKAGE = 258,
  TOK_VERSION,
  TOK_PURPOSE,
  TOK_DESCRIPTION,
  TOK_USAGE,
  TOK_VERSIONTEXT,
  TOK_ARGS,
  TOK_SECTION,
  TOK_SECTIONDESC,
  TOK_TEXT,
  TOK_DEFGROUP,
  TOK_GROUPDESC,
  TOK_DEFMODE,
  TOK_MODEDESC,
  TOK_OPTION,
  TOK_GROUPOPTION,
  TOK_MODEOPTION,
  TOK_YES,
  TOK_NO,
  TOK_FLAG,
  TOK_ON,
  TOK_OFF,
  TOK_DEFAULT,
  TOK_TYPESTR,
  TOK_DETAILS,
  TOK_VALUES,
  TOK_GROUP,
  TOK_MODE,
  TOK_DEPENDON,
  TOK_MULTIPLE,
  TOK_ARGOPTIONAL,
  TOK_HIDDEN,
  TOK_ARGTYPE,
  TOK_STRING,
  TOK_CHAR,
  TOK_SIZE,
  TOK_COMMAND,
  TOK_COMMANDS,
  TOK_ERRORS,
  TOK_MIN,
  TOK_MAX,
  TOK_ENV,
  TOK_OPERANDS,
  TOK_GETTEXT,
  // A byte no rule accepts: no grammar rule takes it, so the parser reports
  // a syntax error at it.
  TOK_INVALID_CHAR = 1000
};

// Value of a token.
struct YYSTYPE {
  std::string str;    // TOK_STRING: the string's value; TOK_SIZE: the digits
  char chr = 0;       // TOK_CHAR: the character
  arg_type_code type_code = ARG_NO;  // TOK_ARGTYPE: the argument type
};

struct YYLTYPE {
  int first_line = 0;
  int first_column = 0;
  int last_line = 0;
  int last_column = 0;
};

// The scanner of one description text.  It holds everything scanning
// needs: the text, the mode stack, the string being collected, the value
// and text of the last token and the source position.
class description_scanner {
 public:
  explicit description_scanner(std::string text);

  // Next token code; 0 at end of input, from then on at every call.
  // Throws std::bad_alloc when memory runs out.
  int yylex();

  // Value of the token yylex has just returned.  The texts belong to
  // whoever takes them (the parser moves them out).
  YYSTYPE &yylval() { return yylval_; }
  const YYSTYPE &yylval() const { return yylval_; }
  // Only first_line is written, for the keywords option, groupoption and
  // modeoption: the line the option's definition starts on.
  const YYLTYPE &yylloc() const { return yylloc_; }
  // Text of the last lexeme matched: a keyword, a character, the digits of
  // a range bound, the closing double quote of a string; empty at end of
  // input and for a NUL byte or a line feed inside a range.
  const char *yytext() const { return lexeme_.c_str(); }

  // Source position, read by the error reports.
  int quillet_count_line() const { return count_line_; }  // line being scanned, from 1
  // Its text (at most 1023 characters, up to a NUL byte) or empty.
  const std::string &linebuf() const { return linebuf_; }
  int tokenpos() const { return tokenpos_; }  // column reached on it, from 0

 private:
  enum class scan_mode { normal, range, string };

  int scan_normal();
  int scan_range();
  int scan_string();

  // Counts the line feed just matched outside a string: the column goes
  // back to 0 and the line that follows it in the input becomes linebuf.
  void update_count_line();
  // Counts the line feeds of a lexeme: column back to 0, linebuf set to
  // what follows the last one within the lexeme (empty when it ends the
  // lexeme).
  void update_count_line(std::string_view text);
  // Advances the column by n, or by the length of yytext when n is negative.
  void updateTokenInfo(int n);
  // Appends to the value of the string being scanned.
  void buffer(std::string_view text);
  // Hands out the value collected so far and starts an empty one.
  std::string flush_buffer();

  void set_lexeme(std::size_t start, std::size_t length);
  void clear_lexeme();
  void set_linebuf(std::string_view text);
  void enter(scan_mode mode);
  void leave();
  std::size_t run_length(std::size_t from, char c) const;
  int invalid_char();
  int single(int token);
  void skip_comment();

  std::string input_;
  std::size_t pos_ = 0;
  scan_mode mode_ = scan_mode::normal;
  std::vector<scan_mode> mode_stack_;
  std::string buff_;    // value of the string being scanned
  std::string lexeme_;  // the text behind yytext
  YYSTYPE yylval_;
  YYLTYPE yylloc_;
  int count_line_ = 1;
  std::string linebuf_;
  int tokenpos_ = 0;
};

#endif
