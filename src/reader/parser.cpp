// Hand-written parser of option descriptions.  It takes the decisions an
// LALR(1) parser of the grammar below would take, at the same moments:
//
//   input       : statements
//   statements  : (empty) | statement statements
//   statement   : PACKAGE STRING | VERSION STRING | PURPOSE STRING
//               | DESCRIPTION STRING | USAGE STRING | VERSIONTEXT STRING
//               | ARGS STRING | TEXT STRING
//               | SECTION STRING sectiondesc
//               | DEFGROUP STRING groupdesc requiredness
//               | DEFMODE STRING modedesc
//               | (OPTION | GROUPOPTION | MODEOPTION) STRING CHAR STRING
//                 properties
//   sectiondesc : (empty) | SECTIONDESC "=" STRING     (likewise the others)
//   requiredness: (empty) | YES | NO
//   properties  : (empty) | properties property
//   property    : YES | NO | ARGTYPE | FLAG | ON | OFF | ARGOPTIONAL | HIDDEN
//               | (TYPESTR | DETAILS | DEFAULT | GROUP | MODE | DEPENDON)
//                 "=" STRING
//               | VALUES "=" values
//               | MULTIPLE range
//   values      : STRING | values "," STRING
//   range       : (empty) | "(" SIZE ")" | "(" SIZE "-" ")"
//               | "(" "-" SIZE ")" | "(" SIZE "-" SIZE ")"
//
// What that means for users:
// - one token of lookahead: a statement that ends with a mandatory string is
//   acted on as soon as the string is read; one that could still continue
//   (an optional part left out, any option statement) is acted on when the
//   next token has been read and cannot continue it, so its messages show
//   that token's line and text;
// - the first error ends the parse, without recovery;
// - the stack is modelled entry by entry: every completed statement keeps
//   one entry until the end of input, where the list is reduced, and a
//   10000th entry exhausts it.
#include "reader/parser.h"

#include <memory>
#include <new>
#include <utility>

#include "model/definitions.h"
#include "model/globals.h"
#include "reader/scanner.h"
#include "model/validation.h"
#include "reader/yyerror.h"

int quillet_package_given = 0;
int quillet_version_given = 0;
int quillet_purpose_given = 0;
int quillet_description_given = 0;
int quillet_usage_given = 0;
int quillet_versiontext_given = 0;

quillet_option *current_option = nullptr;

namespace {

// The stack starts at 200 entries and doubles; once it holds this many it
// cannot grow any more.
constexpr int stack_limit = 10000;

constexpr int no_token = -1;

// Ends the parse with yyparse's result; the message is already printed.
struct parse_stop {
  int result;
};

class description_parser {
 public:
  int parse() {
    push();  // the initial state
    for (;;) {
      switch (peek()) {
        case 0:
          reduce(0);  // the empty tail of the statement list
          return 0;
        case TOK_PACKAGE:
          header_statement(quillet_package_given, "package redefined",
                           quillet_define_package);
          break;
        case TOK_VERSION:
          header_statement(quillet_version_given, "version redefined",
                           quillet_define_version);
          break;
        case TOK_PURPOSE:
          header_statement(quillet_purpose_given, "purpose redefined",
                           quillet_define_purpose);
          break;
        case TOK_DESCRIPTION:
          header_statement(quillet_description_given,
                           "description redefined",
                           quillet_define_description);
          break;
        case TOK_USAGE:
          header_statement(quillet_usage_given, "usage redefined",
                           quillet_define_usage);
          break;
        case TOK_VERSIONTEXT:
          header_statement(quillet_versiontext_given, "versiontext redefined",
                           quillet_define_versiontext);
          break;
        case TOK_ARGS: args_statement(); break;
        case TOK_TEXT: text_statement(); break;
        case TOK_SECTION: section_statement(); break;
        case TOK_DEFGROUP: defgroup_statement(); break;
        case TOK_DEFMODE: defmode_statement(); break;
        case TOK_OPTION:
        case TOK_GROUPOPTION:
        case TOK_MODEOPTION: option_statement(lookahead_); break;
        default: syntax_error();
      }
    }
  }

 private:
  int lookahead_ = no_token;
  int depth_ = 0;

  // --- the machinery of a shift-reduce parser ---------------------------

  int peek() {
    if (lookahead_ == no_token) lookahead_ = yylex();
    return lookahead_;
  }

  void push() {
    if (++depth_ >= stack_limit) {
      yyerror("memory exhausted");
      throw parse_stop{2};
    }
  }

  void shift() {
    lookahead_ = no_token;
    push();
  }

  // Replaces the top `symbols` entries by the one of the rule's left side.
  void reduce(int symbols) {
    depth_ -= symbols;
    push();
  }

  [[noreturn]] void syntax_error() { reject("syntax error"); }

  [[noreturn]] void reject(const char *message) {
    yyerror(message);
    throw parse_stop{1};
  }

  void expect(int token) {
    if (peek() != token) syntax_error();
  }

  std::string shift_string() { return shift_text(TOK_STRING); }

  std::string shift_text(int token) {
    expect(token);
    std::string text = std::move(yylval.str);
    shift();
    return text;
  }

  // --- statements --------------------------------------------------------

  void header_statement(int &given, const char *redefined,
                        int (*define)(const std::string &)) {
    shift();
    std::string text = shift_string();
    reduce(2);
    if (given) reject(redefined);
    given = 1;
    if (define(text) != 0) reject("not enough memory");
  }

  void args_statement() {
    shift();
    std::string text = shift_string();
    reduce(2);
    quillet_set_args(std::move(text));
  }

  void text_statement() {
    shift();
    std::string text = shift_string();
    reduce(2);
    if (!current_option) {
      quillet_set_text(std::move(text));
    } else if (current_option->text_after) {
      *current_option->text_after += text;
    } else {
      current_option->text_after = std::move(text);
    }
  }

  // `keyword` "=" STRING, or nothing when the lookahead is not `keyword`.
  maybe_text optional_description(int keyword) {
    if (peek() != keyword) {
      reduce(0);
      return std::nullopt;
    }
    shift();
    expect('=');
    shift();
    std::string text = shift_string();
    reduce(3);
    return text;
  }

  void section_statement() {
    shift();
    std::string name = shift_string();
    maybe_text desc = optional_description(TOK_SECTIONDESC);
    reduce(3);
    quillet_set_section(name, desc);
  }

  void defgroup_statement() {
    shift();
    std::string name = shift_string();
    maybe_text desc = optional_description(TOK_GROUPDESC);
    int required = 0;
    if (peek() == TOK_YES || peek() == TOK_NO) {
      required = peek() == TOK_YES;
      shift();
      reduce(1);
    } else {
      reduce(0);
    }
    reduce(4);
    if (quillet_add_group(name, desc, required) != 0)
      reject("group redefined");
  }

  void defmode_statement() {
    shift();
    std::string name = shift_string();
    maybe_text desc = optional_description(TOK_MODEDESC);
    reduce(3);
    if (quillet_add_mode(name, desc) != 0) reject("mode redefined");
  }

  void option_statement(int keyword) {
    const int line = yylloc.first_line;
    shift();
    std::string long_name = shift_string();
    expect(TOK_CHAR);
    const char short_name = yylval.chr;
    shift();
    std::string description = shift_string();

    // The record exists from the start of the property list on.
    auto record = std::make_unique<quillet_option>();
    reduce(0);
    while (read_property(*record)) {
    }
    reduce(5);

    record->def_file =
        quillet_input_filename ? &*quillet_input_filename : nullptr;
    record->def_line = line;
    record->long_name = std::move(long_name);
    if (short_name != '-') record->short_name = short_name;
    record->description = std::move(description);

    quillet_option *const option = record.get();
    if (check_result(quillet_check_option(*option,
                                          keyword == TOK_GROUPOPTION,
                                          keyword == TOK_MODEOPTION),
                     *option) != 0)
      throw parse_stop{1};
    // On a clash the record stays in `record`, so `option` is still valid
    // for the message.
    if (check_result(quillet_add_option(record), *option) != 0)
      throw parse_stop{1};
    if (keyword == TOK_OPTION) current_option = option;
  }

  // --- option properties -------------------------------------------------

  // Applies the property the lookahead starts; false when the lookahead
  // cannot continue the property list.
  bool read_property(quillet_option &record) {
    switch (peek()) {
      case TOK_YES:
      case TOK_NO:
        record.required = peek() == TOK_YES;
        record.required_explicit = true;
        return simple_property();
      case TOK_ARGTYPE:
        record.arg_type = yylval.type_code;
        return simple_property();
      case TOK_FLAG:
        record.arg_type = ARG_FLAG;
        return simple_property();
      case TOK_ON:
      case TOK_OFF:
        record.flag_default = peek() == TOK_ON;
        return simple_property();
      case TOK_ARGOPTIONAL:
        record.arg_optional = true;
        return simple_property();
      case TOK_HIDDEN:
        record.hidden = true;
        return simple_property();
      case TOK_TYPESTR: record.type_label = text_property(); return true;
      case TOK_DETAILS: record.details = text_property(); return true;
      case TOK_DEFAULT: record.default_value = text_property(); return true;
      case TOK_GROUP: record.group_name = text_property(); return true;
      case TOK_MODE: record.mode_name = text_property(); return true;
      case TOK_DEPENDON: record.depends_on = text_property(); return true;
      case TOK_VALUES: record.accepted_values = values_property(); return true;
      case TOK_MULTIPLE: multiple_property(record); return true;
      default: return false;
    }
  }

  // The property (of `symbols` entries) is complete; it joins the list.
  void property_done(int symbols) {
    reduce(symbols);
    reduce(2);
  }

  bool simple_property() {
    shift();
    property_done(1);
    return true;
  }

  std::string text_property() {
    shift();
    expect('=');
    shift();
    std::string text = shift_string();
    property_done(3);
    return text;
  }

  std::unique_ptr<AcceptedValues> values_property() {
    shift();
    expect('=');
    shift();
    auto values = std::make_unique<AcceptedValues>();
    values->insert(shift_string());
    reduce(1);
    while (peek() == ',') {
      shift();
      values->insert(shift_string());
      reduce(3);
    }
    property_done(3);
    return values;
  }

  void multiple_property(quillet_option &record) {
    shift();
    std::string min = "0";
    std::string max = "0";
    if (peek() == '(') {
      shift();
      if (peek() == '-') {
        shift();
        max = shift_text(TOK_SIZE);
        expect(')');
        shift();
        reduce(4);
      } else {
        min = shift_text(TOK_SIZE);
        if (peek() == ')') {
          max = min;
          shift();
          reduce(3);
        } else {
          expect('-');
          shift();
          if (peek() == ')') {
            shift();
            reduce(4);
          } else {
            max = shift_text(TOK_SIZE);
            expect(')');
            shift();
            reduce(5);
          }
        }
      }
    } else {
      reduce(0);
    }
    record.multiple = true;
    record.multiple_min = std::move(min);
    record.multiple_max = std::move(max);
    property_done(2);
  }
};

}  // namespace

int yyparse() {
  try {
    description_parser parser;
    return parser.parse();
  } catch (const parse_stop &stop) {
    return stop.result;
  } catch (const std::bad_alloc &) {
    yyerror("memory exhausted");
    return 2;
  }
}

void quillet_parser_reset() {
  quillet_package_given = 0;
  quillet_version_given = 0;
  quillet_purpose_given = 0;
  quillet_description_given = 0;
  quillet_usage_given = 0;
  quillet_versiontext_given = 0;
  current_option = nullptr;
}

int quillet_parse_string(std::string text) {
  quillet_scanner_reset(std::move(text));
  quillet_parser_reset();
  return yyparse();
}
