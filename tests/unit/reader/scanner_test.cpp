#include <gtest/gtest.h>

#include <string>

#include "model/argtypes.h"
#include "reader/scanner.h"

namespace {

std::string token_name(int token) {
  switch (token) {
    case TOK_PACKAGE: return "PACKAGE";
    case TOK_VERSION: return "VERSION";
    case TOK_VERSIONTEXT: return "VERSIONTEXT";
    case TOK_SECTION: return "SECTION";
    case TOK_SECTIONDESC: return "SECTIONDESC";
    case TOK_DEFGROUP: return "DEFGROUP";
    case TOK_GROUPDESC: return "GROUPDESC";
    case TOK_GROUP: return "GROUP";
    case TOK_GROUPOPTION: return "GROUPOPTION";
    case TOK_OPTION: return "OPTION";
    case TOK_MODEOPTION: return "MODEOPTION";
    case TOK_YES: return "YES";
    case TOK_NO: return "NO";
    case TOK_ON: return "ON";
    case TOK_OFF: return "OFF";
    case TOK_FLAG: return "FLAG";
    case TOK_MULTIPLE: return "MULTIPLE";
    case TOK_ARGOPTIONAL: return "ARGOPTIONAL";
    case TOK_DEFAULT: return "DEFAULT";
    case TOK_DETAILS: return "DETAILS";
    case TOK_DEPENDON: return "DEPENDON";
    case TOK_TEXT: return "TEXT";
    case TOK_MIN: return "MIN";
    case TOK_MAX: return "MAX";
    case TOK_INVALID_CHAR: return "INVALID";
    default: break;
  }
  if (token < 256) return std::string("'") + static_cast<char>(token) + "'";
  return "token" + std::to_string(token);
}

// Every token of `text` up to the end of input, with its value, blank
// separated: STRING(value), CHAR(c), SIZE(digits), ARGTYPE(code).
std::string scan_all(const std::string &text) {
  description_scanner scanner(text);
  // Bound once, before the first token: the reference names the scanner's own value object, which
  // the loop reads again after each yylex call.
  const YYSTYPE &yylval = scanner.yylval();
  std::string out;
  // The bound turns a scanner that never reports the end into a failed comparison instead of a
  // hanging test.
  for (int guard = 0; guard < 10000; ++guard) {
    int token = scanner.yylex();
    if (token == 0) break;
    if (!out.empty()) out += ' ';
    switch (token) {
      case TOK_STRING: out += "STRING(" + yylval.str + ")"; break;
      case TOK_SIZE: out += "SIZE(" + yylval.str + ")"; break;
      case TOK_CHAR: out += std::string("CHAR(") + yylval.chr + ")"; break;
      case TOK_ARGTYPE:
        out += "ARGTYPE(" + std::to_string(yylval.type_code) + ")";
        break;
      default: out += token_name(token);
    }
  }
  return out;
}

// The input is a std::string and not a plain pointer because some cases hold a NUL byte, which
// would end a plain C string.
struct token_case {
  const char *name;
  std::string input;
  const char *tokens;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const token_case &c, std::ostream *out) { *out << c.name; }

class ScannerTokens : public testing::TestWithParam<token_case> {};

TEST_P(ScannerTokens, GivesTheTokenSequence) {
  EXPECT_EQ(scan_all(GetParam().input), GetParam().tokens) << GetParam().name;
}

const token_case token_cases[] = {
    {"yes_and_required_are_one_token", "yes required", "YES YES"},
    {"no_and_optional_are_one_token", "no optional", "NO NO"},
    {"keywords_are_lower_case_only", "Required",
     "CHAR(R) CHAR(e) CHAR(q) CHAR(u) CHAR(i) CHAR(r) CHAR(e) CHAR(d)"},
    {"keyword_needs_no_delimiter", "packagex", "PACKAGE CHAR(x)"},
    {"defgroup_then_char", "defgroupx", "DEFGROUP CHAR(x)"},
    {"longest_keyword_wins", "versiontex versiontext",
     "VERSION CHAR(t) CHAR(e) CHAR(x) VERSIONTEXT"},
    {"on_inside_a_word", "one", "ON CHAR(e)"},
    {"option_then_char", "options", "OPTION CHAR(s)"},
    // "m" alone stays a short name beside the range keywords.
    {"range_keywords", "min=\"1\" max m maxi", "MIN '=' STRING(1) MAX CHAR(m) MAX CHAR(i)"},
    {"optional_beats_option", "optional", "NO"},
    {"group_keyword_family", "group groupdesc groupoption groupoptions",
     "GROUP GROUPDESC GROUPOPTION GROUPOPTION CHAR(s)"},
    {"type_keywords_carry_codes", "string int short long float double",
     "ARGTYPE(2) ARGTYPE(3) ARGTYPE(4) ARGTYPE(5) ARGTYPE(6) ARGTYPE(7)"},
    {"long_type_family", "longdouble longlong enum longx",
     "ARGTYPE(8) ARGTYPE(9) ARGTYPE(10) ARGTYPE(5) CHAR(x)"},
    {"digit_and_question_mark_are_short_names", "\"a\" 1 \"b\" ? -",
     "STRING(a) CHAR(1) STRING(b) CHAR(?) CHAR(-)"},
    {"digits_are_single_chars_outside_a_range", "12", "CHAR(1) CHAR(2)"},
    {"invalid_characters", "_ . ) \\ @",
     "INVALID INVALID INVALID INVALID INVALID"},
    {"punctuation", "=,", "'=' ','"},
    {"comment_runs_to_the_line_end", "# package \"x\"\nversion # more",
     "VERSION"},
    {"carriage_returns_are_blanks", "package\r\n\"p\"\r\n",
     "PACKAGE STRING(p)"},
    {"tabs_are_blanks", "\tflag\t\ton", "FLAG ON"},
    // Strings.
    {"backslash_n_is_a_line_feed", "\"a\\nb\"", "STRING(a\nb)"},
    {"double_backslash_n_is_kept", "\"a\\\\nb\"", "STRING(a\\\\nb)"},
    {"escaped_quote_keeps_its_backslash", "\"say \\\"hi\\\"\"",
     "STRING(say \\\"hi\\\")"},
    {"other_escapes_are_kept", "\"a\\tb\\\\x\"", "STRING(a\\tb\\\\x)"},
    {"backslash_before_quote_always_escapes", "\"a\\\\\" \"b\"",
     "STRING(a\\\\\" ) CHAR(b) INVALID"},
    {"line_break_in_string_is_kept", "\"a\nb\"", "STRING(a\nb)"},
    {"backslash_newline_joins_lines", "\"a\\   \n  b\"", "STRING(a  b)"},
    {"blank_before_backslash_is_kept", "\"a \\\nb\"", "STRING(a b)"},
    {"tab_and_cr_in_string_are_kept", "\"a\tb\r\"", "STRING(a\tb\r)"},
    {"empty_string", "\"\" \"\"", "STRING() STRING()"},
    {"keywords_inside_strings_are_text", "\"package # not a comment\"",
     "STRING(package # not a comment)"},
    // A string that the input ends in gives no string but a token that no
    // statement takes.
    {"unterminated_string_gives_no_string", "package \"abc", "PACKAGE INVALID"},
    // Ranges.
    {"range_single", "multiple(3)", "MULTIPLE '(' SIZE(3) ')'"},
    {"range_open_max", "multiple(2-)", "MULTIPLE '(' SIZE(2) '-' ')'"},
    {"range_open_min", "multiple(-5)", "MULTIPLE '(' '-' SIZE(5) ')'"},
    {"range_both", "multiple(12-345)",
     "MULTIPLE '(' SIZE(12) '-' SIZE(345) ')'"},
    {"blank_inside_range_is_invalid", "multiple( 3)",
     "MULTIPLE '(' INVALID SIZE(3) ')'"},
    {"letters_inside_range_are_invalid", "(on)", "'(' INVALID INVALID ')'"},
    {"normal_mode_after_range", "(1)-1", "'(' SIZE(1) ')' CHAR(-) CHAR(1)"},
    {"line_feed_inside_range_is_invalid", "(2\n-5)",
     "'(' SIZE(2) INVALID '-' SIZE(5) ')'"},
    {"comment_inside_range", "(2#x\n", "'(' SIZE(2) INVALID"},
    {"unclosed_range_ends_with_input", "(2", "'(' SIZE(2)"},
    // NUL bytes are invalid in every mode.
    {"nul_in_normal_mode", std::string("flag\0on", 7), "FLAG INVALID ON"},
    {"nul_in_string", std::string("\"a\0b\"", 5), "INVALID STRING(ab)"},
    {"nul_in_range", std::string("(1\0)", 4), "'(' SIZE(1) INVALID ')'"},
    {"nul_ends_a_comment", std::string("#a\0on", 5), "INVALID ON"},
};

// The result becomes the last part of the test's name, so the names in the table must be unique
// and made of letters, digits and underscores: the entry punctuation runs as
// Table/ScannerTokens.GivesTheTokenSequence/punctuation.
std::string case_name(const testing::TestParamInfo<token_case> &param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Table, ScannerTokens, testing::ValuesIn(token_cases),
                         case_name);

// Scans `text` to the end and returns the position state at the end.
struct position {
  int line;
  std::string context;
  int column;
};

// The tokens themselves are thrown away unchecked, and invalid characters count among them. What
// follows the last one is not yet read, so a line feed behind it has no effect on the result.
position position_after_tokens(const std::string &text, int tokens) {
  description_scanner scanner(text);
  for (int i = 0; i < tokens; ++i) scanner.yylex();
  return {scanner.quillet_count_line(), scanner.linebuf(), scanner.tokenpos()};
}

// The column is the sum of all widths since the line began, blanks included: for x, tab, carriage
// return, = it is 1 + 8 + 0 + 1 = 10.
TEST(ScannerPosition, ColumnAdvancesByLexemeTabsCountEight) {
  // Two blanks, a tab, a keyword: 2 + 8 + 4.
  EXPECT_EQ(position_after_tokens("  \tflag", 1).column, 14);
  // A tab counts 8 wherever it stands; a carriage return counts nothing.
  EXPECT_EQ(position_after_tokens("x\t\r=", 2).column, 10);
  // An escape of two characters in a string counts 2, the quotes 1 each.
  EXPECT_EQ(position_after_tokens("\"a\\nb\"", 1).column, 6);
  // An invalid character does not move the column.
  EXPECT_EQ(position_after_tokens("ab_", 3).column, 2);
  EXPECT_EQ(position_after_tokens("(12-", 3).column, 4);
}

TEST(ScannerPosition, LineFeedLoadsTheNextLine) {
  position p = position_after_tokens("package\n  version \"1\" # c\nx", 2);
  EXPECT_EQ(p.line, 2);
  // The whole line is there, with the part behind the second token, because it is loaded when the
  // line feed is read.
  EXPECT_EQ(p.context, "  version \"1\" # c");
  EXPECT_EQ(p.column, 9);
  // The first line is never loaded.
  EXPECT_EQ(position_after_tokens("package", 1).context, "");
}

TEST(ScannerPosition, LinesInsideStringsLeaveNoContext) {
  const std::string text = "text \"a\nb\" package\nversion\n";
  position p = position_after_tokens(text, 2);
  // The break inside the string raises the line number, and the column restarts behind it: b and
  // the closing quote make 2.
  EXPECT_EQ(p.line, 2);
  EXPECT_EQ(p.context, "");
  EXPECT_EQ(p.column, 2);
  // The third token is still on the line the string ended on; only a line feed outside a string
  // loads context again, as the fourth token shows.
  EXPECT_EQ(position_after_tokens(text, 3).context, "");
  p = position_after_tokens(text, 4);
  EXPECT_EQ(p.line, 3);
  EXPECT_EQ(p.context, "version");

  // A joined line counts too, and its continuation starts at column 0.
  p = position_after_tokens("\n\"a\\  \nbc\"", 1);
  // The first line feed ends the empty first line and the joined break ends the second, hence 3;
  // b, c and the quote give column 3.
  EXPECT_EQ(p.line, 3);
  EXPECT_EQ(p.context, "");
  EXPECT_EQ(p.column, 3);
  // Several line feeds at once.
  EXPECT_EQ(position_after_tokens("\"\n\n\n\"", 1).line, 4);
}

TEST(ScannerPosition, LongLineIsCutTo1023Characters) {
  // The leading line feed is needed because the first line has no context. The single call runs
  // through the comment to the end of input; of the 2001 characters, # and 1022 x remain.
  position p = position_after_tokens("\n#" + std::string(2000, 'x'), 1);
  EXPECT_EQ(p.context, "#" + std::string(1022, 'x'));
}

TEST(ScannerPosition, LineFeedInsideRangeIsNotCounted) {
  // Four tokens: the keyword, the parenthesis, the size 2 and the line feed as an invalid
  // character. That last one changes neither line nor column, so 8 + 1 + 1 = 10 stands.
  position p = position_after_tokens("\nmultiple(2\n-5)", 4);
  EXPECT_EQ(p.line, 2);
  EXPECT_EQ(p.context, "multiple(2");
  EXPECT_EQ(p.column, 10);
}

TEST(ScannerText, YytextIsTheLastLexeme) {
  description_scanner scanner("optional \"long value\" (12)");
  EXPECT_EQ(scanner.yylex(), TOK_NO);
  EXPECT_STREQ(scanner.yytext(), "optional");
  EXPECT_EQ(scanner.yylex(), TOK_STRING);
  // The last lexeme of a string is its closing quote; the content is only in yylval.
  EXPECT_STREQ(scanner.yytext(), "\"");
  scanner.yylex();
  EXPECT_EQ(scanner.yylex(), TOK_SIZE);
  EXPECT_STREQ(scanner.yytext(), "12");
  scanner.yylex();
  EXPECT_EQ(scanner.yylex(), 0);
  EXPECT_STREQ(scanner.yytext(), "");
  // End of input is sticky.
  EXPECT_EQ(scanner.yylex(), 0);
}

TEST(ScannerText, InvalidCharacterTextIsTheByteExceptForInvisibleOnes) {
  description_scanner scanner(std::string("_\0(\n", 4));
  EXPECT_EQ(scanner.yylex(), TOK_INVALID_CHAR);
  EXPECT_STREQ(scanner.yytext(), "_");
  EXPECT_EQ(scanner.yylex(), TOK_INVALID_CHAR);
  EXPECT_STREQ(scanner.yytext(), "");
  EXPECT_EQ(scanner.yylex(), '(');
  EXPECT_EQ(scanner.yylex(), TOK_INVALID_CHAR);
  EXPECT_STREQ(scanner.yytext(), "");
}

TEST(ScannerLocation, OptionKeywordsRecordTheirLine) {
  description_scanner scanner("option\n\ngroupoption\nmodeoption package");
  EXPECT_EQ(scanner.yylex(), TOK_OPTION);
  EXPECT_EQ(scanner.yylloc().first_line, 1);
  EXPECT_EQ(scanner.yylex(), TOK_GROUPOPTION);
  EXPECT_EQ(scanner.yylloc().first_line, 3);
  EXPECT_EQ(scanner.yylex(), TOK_MODEOPTION);
  EXPECT_EQ(scanner.yylloc().first_line, 4);
  // Other tokens leave it alone.
  description_scanner other("\npackage");
  EXPECT_EQ(other.yylex(), TOK_PACKAGE);
  EXPECT_EQ(other.yylloc().first_line, 0);
}

TEST(ScannerValues, StringValuesDoNotLeakIntoTheNext) {
  description_scanner scanner("\"abc\" \"\" \"unfinished");
  EXPECT_EQ(scanner.yylex(), TOK_STRING);
  EXPECT_EQ(scanner.yylval().str, "abc");
  EXPECT_EQ(scanner.yylex(), TOK_STRING);
  EXPECT_EQ(scanner.yylval().str, "");
  EXPECT_EQ(scanner.yylex(), TOK_INVALID_CHAR);
  EXPECT_STREQ(scanner.yytext(), "");
  EXPECT_EQ(scanner.yylex(), 0);
  // A second scanner starts from nothing: the dropped text does not come
  // back.
  description_scanner next("\"x\"");
  EXPECT_EQ(next.yylex(), TOK_STRING);
  EXPECT_EQ(next.yylval().str, "x");
}

TEST(ScannerValues, TwoScannersKeepTheirOwnPosition) {
  description_scanner first("package\n\nversion");
  description_scanner second("\"a\nb\" flag");
  EXPECT_EQ(first.yylex(), TOK_PACKAGE);
  EXPECT_EQ(second.yylex(), TOK_STRING);
  EXPECT_EQ(first.yylex(), TOK_VERSION);
  EXPECT_EQ(first.quillet_count_line(), 3);
  EXPECT_EQ(first.linebuf(), "version");
  EXPECT_EQ(second.quillet_count_line(), 2);
  EXPECT_EQ(second.linebuf(), "");
  EXPECT_EQ(second.yylval().str, "a\nb");
  EXPECT_STREQ(first.yytext(), "version");
  EXPECT_STREQ(second.yytext(), "\"");
}

}  // namespace
