// The scanner of option descriptions: turns the text of a description into
// tokens for the parser and keeps the source position that error reports
// print (line number, text of the current line, column on it).
#ifndef QUILLET_SCANNER_H
#define QUILLET_SCANNER_H

#include <string>
#include <string_view>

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
  // A byte no rule accepts: no grammar rule takes it, so the parser reports
  // a syntax error at it.
  TOK_INVALID_CHAR = 1000
};

// Value of the token yylex has just returned.  The texts belong to whoever
// takes them (the parser moves them out).
struct YYSTYPE {
  std::string str;    // TOK_STRING: the string's value; TOK_SIZE: the digits
  char chr = 0;       // TOK_CHAR: the character
  int type_code = 0;  // TOK_ARGTYPE: the argument-type code
};

struct YYLTYPE {
  int first_line = 0;
  int first_column = 0;
  int last_line = 0;
  int last_column = 0;
};

extern YYSTYPE yylval;
// Only first_line is written, for the keywords option, groupoption and
// modeoption: the line the option's definition starts on.
extern YYLTYPE yylloc;
// Text of the last lexeme matched: a keyword, a character, the digits of a
// range bound, the closing double quote of a string; empty at end of input
// and for a NUL byte or a line feed inside a range.
extern const char *yytext;

// Source position, read by the error reports.
extern int quillet_count_line;  // line being scanned, from 1
extern char linebuf[1024];      // its text (at most 1023 characters) or empty
extern int tokenpos;            // column reached on it, from 0

// Next token code; 0 at end of input, from then on at every call.  The first
// call reads the whole input (standard input unless a test gave a text); a
// read error or exhausted memory ends the process with status 2.
int yylex();

// Counts the line feed just matched outside a string: the column goes back
// to 0 and the line that follows it in the input becomes linebuf.
void update_count_line();
// Counts the line feeds of a lexeme: column back to 0, linebuf set to what
// follows the last one within the lexeme (empty when it ends the lexeme).
void update_count_line(std::string_view text);
// Advances the column by n, or by the length of yytext when n is negative.
void updateTokenInfo(int n);
// Appends to the value of the string being scanned.
void buffer(std::string_view text);
// Hands out the value collected so far and starts an empty one.
std::string flush_buffer();

// For tests: returns every piece of scanner state (modes, position,
// buffers, yytext, yylval, yylloc) to its initial value.  With a text the
// scanner reads that text; without, standard input again at the next yylex.
void quillet_scanner_reset(std::string text);
void quillet_scanner_reset();

#endif
