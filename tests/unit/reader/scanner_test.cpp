#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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
    case TOK_INVALID_CHAR: return "INVALID";
    default: break;
  }
  if (token < 256) return std::string("'") + static_cast<char>(token) + "'";
  return "token" + std::to_string(token);
}

// Every token of `text` up to the end of input, with its value, blank
// separated: STRING(value), CHAR(c), SIZE(digits), ARGTYPE(code).
std::string scan_all(const std::string &text) {
  quillet_scanner_reset(text);
  std::string out;
  for (int guard = 0; guard < 10000; ++guard) {
    int token = yylex();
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
     "STRING(a\\\\\" ) CHAR(b)"},
    {"line_break_in_string_is_kept", "\"a\nb\"", "STRING(a\nb)"},
    {"backslash_newline_joins_lines", "\"a\\   \n  b\"", "STRING(a  b)"},
    {"blank_before_backslash_is_kept", "\"a \\\nb\"", "STRING(a b)"},
    {"tab_and_cr_in_string_are_kept", "\"a\tb\r\"", "STRING(a\tb\r)"},
    {"empty_string", "\"\" \"\"", "STRING() STRING()"},
    {"keywords_inside_strings_are_text", "\"package # not a comment\"",
     "STRING(package # not a comment)"},
    {"unterminated_string_gives_no_token", "package \"abc", "PACKAGE"},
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

position position_after_tokens(const std::string &text, int tokens) {
  quillet_scanner_reset(text);
  for (int i = 0; i < tokens; ++i) yylex();
  return {quillet_count_line, linebuf, tokenpos};
}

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
  EXPECT_EQ(p.context, "  version \"1\" # c");
  EXPECT_EQ(p.column, 9);
  // The first line is never loaded.
  EXPECT_EQ(position_after_tokens("package", 1).context, "");
}

TEST(ScannerPosition, LinesInsideStringsLeaveNoContext) {
  const std::string text = "text \"a\nb\" package\nversion\n";
  position p = position_after_tokens(text, 2);
  EXPECT_EQ(p.line, 2);
  EXPECT_EQ(p.context, "");
  EXPECT_EQ(p.column, 2);
  EXPECT_EQ(position_after_tokens(text, 3).context, "");
  p = position_after_tokens(text, 4);
  EXPECT_EQ(p.line, 3);
  EXPECT_EQ(p.context, "version");

  // A joined line counts too, and its continuation starts at column 0.
  p = position_after_tokens("\n\"a\\  \nbc\"", 1);
  EXPECT_EQ(p.line, 3);
  EXPECT_EQ(p.context, "");
  EXPECT_EQ(p.column, 3);
  // Several line feeds at once.
  EXPECT_EQ(position_after_tokens("\"\n\n\n\"", 1).line, 4);
}

TEST(ScannerPosition, LongLineIsCutTo1023Characters) {
  position p = position_after_tokens("\n#" + std::string(2000, 'x'), 1);
  EXPECT_EQ(p.context, "#" + std::string(1022, 'x'));
}

TEST(ScannerPosition, LineFeedInsideRangeIsNotCounted) {
  position p = position_after_tokens("\nmultiple(2\n-5)", 4);
  EXPECT_EQ(p.line, 2);
  EXPECT_EQ(p.context, "multiple(2");
  EXPECT_EQ(p.column, 10);
}

TEST(ScannerText, YytextIsTheLastLexeme) {
  quillet_scanner_reset("optional \"long value\" (12)");
  EXPECT_EQ(yylex(), TOK_NO);
  EXPECT_STREQ(yytext, "optional");
  EXPECT_EQ(yylex(), TOK_STRING);
  EXPECT_STREQ(yytext, "\"");
  yylex();
  EXPECT_EQ(yylex(), TOK_SIZE);
  EXPECT_STREQ(yytext, "12");
  yylex();
  EXPECT_EQ(yylex(), 0);
  EXPECT_STREQ(yytext, "");
  // End of input is sticky.
  EXPECT_EQ(yylex(), 0);
}

TEST(ScannerText, InvalidCharacterTextIsTheByteExceptForInvisibleOnes) {
  quillet_scanner_reset(std::string("_\0(\n", 4));
  EXPECT_EQ(yylex(), TOK_INVALID_CHAR);
  EXPECT_STREQ(yytext, "_");
  EXPECT_EQ(yylex(), TOK_INVALID_CHAR);
  EXPECT_STREQ(yytext, "");
  EXPECT_EQ(yylex(), '(');
  EXPECT_EQ(yylex(), TOK_INVALID_CHAR);
  EXPECT_STREQ(yytext, "");
}

TEST(ScannerLocation, OptionKeywordsRecordTheirLine) {
  quillet_scanner_reset("option\n\ngroupoption\nmodeoption package");
  EXPECT_EQ(yylex(), TOK_OPTION);
  EXPECT_EQ(yylloc.first_line, 1);
  EXPECT_EQ(yylex(), TOK_GROUPOPTION);
  EXPECT_EQ(yylloc.first_line, 3);
  EXPECT_EQ(yylex(), TOK_MODEOPTION);
  EXPECT_EQ(yylloc.first_line, 4);
  // Other tokens leave it alone.
  quillet_scanner_reset("\npackage");
  EXPECT_EQ(yylex(), TOK_PACKAGE);
  EXPECT_EQ(yylloc.first_line, 0);
}

TEST(ScannerValues, StringValuesDoNotLeakIntoTheNext) {
  quillet_scanner_reset("\"abc\" \"\" \"unfinished");
  EXPECT_EQ(yylex(), TOK_STRING);
  EXPECT_EQ(yylval.str, "abc");
  EXPECT_EQ(yylex(), TOK_STRING);
  EXPECT_EQ(yylval.str, "");
  EXPECT_EQ(yylex(), 0);
  // After a reset the dropped text does not come back.
  quillet_scanner_reset("\"x\"");
  EXPECT_EQ(yylex(), TOK_STRING);
  EXPECT_EQ(yylval.str, "x");
}

}  // namespace

namespace {

// Runs in a child process (the parent's standard input stays untouched):
// reads `path` through standard input and exits 0 when the tokens are
// `count` times PACKAGE STRING(p) followed by the end of input.
[[noreturn]] void scan_file_as_standard_input(const std::string &path,
                                              int count) {
  if (!std::freopen(path.c_str(), "r", stdin)) std::exit(3);
  quillet_scanner_reset();
  for (int i = 0; i < count; ++i)
    if (yylex() != TOK_PACKAGE || yylex() != TOK_STRING || yylval.str != "p")
      std::exit(1);
  std::exit(yylex() == 0 && quillet_count_line == count + 1 ? 0 : 1);
}

TEST(ScannerInputDeathTest, ReadsStandardInputToTheEnd) {
  // Larger than one read block.
  const std::string path = testing::TempDir() + "scanner_input.qsp";
  const int count = 20000;
  {
    std::FILE *file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    for (int i = 0; i < count; ++i) std::fputs("package \"p\"\n", file);
    std::fclose(file);
  }
  EXPECT_EXIT(scan_file_as_standard_input(path, count),
              testing::ExitedWithCode(0), "");
  std::remove(path.c_str());
}

TEST(ScannerInputDeathTest, ReadErrorEndsTheProcessWithStatus2) {
  // Reading a directory fails.
  EXPECT_EXIT(scan_file_as_standard_input(testing::TempDir(), 0),
              testing::ExitedWithCode(2), "^quillet: .*\n$");
}

}  // namespace
