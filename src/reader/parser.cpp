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
//               | ERRORS STRING | GETTEXT STRING
//               | (OPTION | GROUPOPTION | MODEOPTION) STRING CHAR STRING
//                 properties
//               | OPERANDS STRING [STRING] bounds
//   bounds      : (empty) | bounds (MIN | MAX) "=" STRING   (each at most once)
//   sectiondesc : (empty) | SECTIONDESC "=" STRING     (likewise the others)
//   requiredness: (empty) | YES | NO
//   properties  : (empty) | properties property
//   property    : YES | NO | ARGTYPE | FLAG | ON | OFF | ARGOPTIONAL | HIDDEN
//               | (TYPESTR | DETAILS | DEFAULT | GROUP | MODE | DEPENDON
//                 | ENV) "=" STRING
//               | VALUES "=" values
//               | MULTIPLE range
//               | (MIN | MAX) "=" STRING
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

#include <climits>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "model/c_names_check.h"
#include "model/commands.h"
#include "model/definitions.h"
#include "model/operands.h"
#include "model/validation.h"
#include "model/value_range.h"
#include "reader/yyerror.h"
#include "text/c_text.h"

namespace {

// The stack starts at 200 entries and doubles; once it holds this many it
// cannot grow any more.
constexpr int stack_limit = 10000;

constexpr int no_token = -1;

// Ends the parse with yyparse's result; the message is already reported.
struct parse_stop {
  int result;
};

// The scanner ran out of memory.
struct scanner_exhausted {};

// A bound of a range, as the scanner's digits give it: none for 0, the
// largest count for more digits than a count holds (which no generated
// parser takes, see check_c_literals).
std::optional<unsigned long long> count_of(const std::string &digits) {
  constexpr unsigned long long largest = ULLONG_MAX;
  unsigned long long count = 0;
  for (char c : digits) {
    const unsigned digit = static_cast<unsigned>(c - '0');
    if (count > (largest - digit) / 10) return largest;
    count = count * 10 + digit;
  }
  if (count == 0) return std::nullopt;
  return count;
}

}  // namespace

description_parser::description_parser(std::string text, const model_settings &settings,
                                       description &desc, diagnostics &sink)
    : scanner_(std::move(text)), settings_(settings), desc_(desc), sink_(sink),
      lookahead_(no_token) {}

int description_parser::yyparse() {
  try {
    return parse();
  } catch (const parse_stop &stop) {
    return stop.result;
  } catch (const scanner_exhausted &) {
    sink_.report("quillet: not enough memory to read the description");
    return 2;
  } catch (const std::bad_alloc &) {
    report("memory exhausted");
    return 2;
  }
}

int description_parser::parse() {
  push();  // the initial state
  for (;;) {
    switch (peek()) {
      case 0:
        reduce(0);  // the empty tail of the statement list
        return 0;
      case TOK_PACKAGE:
        program_statement();
        header_statement(&description::statement_lines::package, "package redefined",
                         quillet_define_package);
        break;
      case TOK_VERSION:
        program_statement();
        header_statement(&description::statement_lines::version, "version redefined",
                         quillet_define_version);
        break;
      case TOK_PURPOSE:
        header_statement(&description::statement_lines::purpose, "purpose redefined",
                         quillet_define_purpose);
        break;
      case TOK_DESCRIPTION:
        header_statement(&description::statement_lines::description, "description redefined",
                         quillet_define_description);
        break;
      case TOK_USAGE:
        header_statement(&description::statement_lines::usage, "usage redefined",
                         quillet_define_usage);
        break;
      case TOK_VERSIONTEXT:
        program_statement();
        header_statement(&description::statement_lines::versiontext, "versiontext redefined",
                         quillet_define_versiontext);
        break;
      case TOK_ARGS:
        program_statement();
        args_statement();
        break;
      case TOK_TEXT: text_statement(); break;
      case TOK_SECTION: section_statement(); break;
      case TOK_DEFGROUP: defgroup_statement(); break;
      case TOK_DEFMODE: defmode_statement(); break;
      case TOK_OPTION:
      case TOK_GROUPOPTION:
      case TOK_MODEOPTION: option_statement(lookahead_); break;
      case TOK_COMMAND: command_statement(); break;
      case TOK_COMMANDS:
        program_statement();
        commands_statement();
        break;
      case TOK_ERRORS:
        program_statement();
        errors_statement();
        break;
      case TOK_OPERANDS: operand_statement(); break;
      case TOK_GETTEXT:
        program_statement();
        gettext_statement();
        break;
      default: syntax_error();
    }
  }
}

// --- the machinery of a shift-reduce parser -------------------------------

int description_parser::peek() {
  if (lookahead_ == no_token) {
    try {
      lookahead_ = scanner_.yylex();
    } catch (const std::bad_alloc &) {
      throw scanner_exhausted{};
    }
  }
  return lookahead_;
}

void description_parser::push() {
  if (++depth_ >= stack_limit) {
    report("memory exhausted");
    throw parse_stop{2};
  }
}

void description_parser::shift() {
  lookahead_ = no_token;
  push();
}

// Replaces the top `symbols` entries by the one of the rule's left side.
void description_parser::reduce(int symbols) {
  depth_ -= symbols;
  push();
}

void description_parser::syntax_error() { reject("syntax error"); }

void description_parser::reject(const char *message) {
  report(message);
  throw parse_stop{1};
}

// A report at the scanner's position.
void description_parser::report(const char *message) {
  yyerror(sink_, desc_.input_name.get(), scanner_, message);
}

void description_parser::expect(int token) {
  if (peek() != token) syntax_error();
}

std::string description_parser::shift_string() { return shift_text(TOK_STRING); }

std::string description_parser::shift_text(int token) {
  expect(token);
  std::string text = std::move(scanner_.yylval().str);
  shift();
  return text;
}

// --- statements -----------------------------------------------------------

// The settings an option statement is checked with: a command has no
// version option of its own, so it may define one; the program's args text
// frees "help" for it as for the program.
model_settings description_parser::command_settings() const {
  model_settings settings = settings_;
  if (target_ == &desc_) return settings;
  settings.no_version = true;
  settings.no_help = settings.no_help || string_contains(desc_.args, "--no-help");
  return settings;
}

// A statement of the whole program (the lookahead) cannot follow a command,
// whose statements it would seem to be.
void description_parser::program_statement() {
  if (target_ == &desc_) return;
  reject("a statement of the program cannot follow a command:");
}

// `recorded_line` is where the description keeps the statement's line:
// not 0 once the statement has been given.
void description_parser::header_statement(int description::statement_lines::*recorded_line,
                                          const char *redefined, define_operation define) {
  const int line = scanner_.quillet_count_line();  // of the keyword, the lookahead
  shift();
  std::string text = shift_string();
  reduce(2);
  if (target_->lines.*recorded_line != 0) reject(redefined);
  if (define(*target_, text, line) != 0) reject("not enough memory");
}

void description_parser::args_statement() {
  shift();
  std::string text = shift_string();
  reduce(2);
  quillet_set_args(desc_, std::move(text));
}

// command STRING STRING: the statements after it, up to the next command,
// are the command's.
void description_parser::command_statement() {
  const int line = scanner_.quillet_count_line();  // of the keyword, the lookahead
  shift();
  std::string name = shift_string();
  std::string help = shift_string();
  reduce(3);
  const std::string problem = command_name_problem(desc_, name);
  if (!problem.empty()) {
    sink_.report(sink_.place(desc_.input_name.get(), line) + problem);
    throw parse_stop{1};
  }
  // The words after the command word are the command's: the program's own
  // operands statement could never take any.
  if (desc_.commands.empty() && desc_.operands) {
    sink_.report(sink_.place(desc_.input_name.get(), desc_.operands->line) +
                 "a program with commands collects no operands: write the operands "
                 "statement after the command that takes them");
    throw parse_stop{1};
  }
  command_entry command;
  command.name = std::move(name);
  command.help = std::move(help);
  command.line = line;
  command.desc.input_name = desc_.input_name;
  desc_.commands.push_back(std::move(command));
  target_ = &desc_.commands.back().desc;
  // Free text after the command statement is the command's.
  current_option_ = nullptr;
}

// commands (YES | NO): whether a command line must give a command.
void description_parser::commands_statement() {
  const int line = scanner_.quillet_count_line();
  shift();
  if (peek() != TOK_YES && peek() != TOK_NO) syntax_error();
  const bool optional = peek() == TOK_NO;
  shift();
  reduce(2);
  if (desc_.command_optional_line != 0) reject("commands redefined");
  desc_.command_optional = optional;
  desc_.command_optional_line = line;
}

void description_parser::text_statement() {
  shift();
  std::string text = shift_string();
  reduce(2);
  if (!current_option_) {
    quillet_set_text(*target_, std::move(text));
  } else if (current_option_->text_after) {
    append_text(*current_option_->text_after, text);
  } else {
    current_option_->text_after = std::move(text);
  }
}

// `keyword` "=" STRING, or nothing when the lookahead is not `keyword`.
maybe_text description_parser::optional_description(int keyword) {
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

void description_parser::section_statement() {
  shift();
  std::string name = shift_string();
  maybe_text section_desc = optional_description(TOK_SECTIONDESC);
  reduce(3);
  quillet_set_section(*target_, name, section_desc);
}

void description_parser::defgroup_statement() {
  const int line = scanner_.quillet_count_line();  // of the keyword, the lookahead
  shift();
  std::string name = shift_string();
  maybe_text group_desc = optional_description(TOK_GROUPDESC);
  bool required = false;
  if (peek() == TOK_YES || peek() == TOK_NO) {
    required = peek() == TOK_YES;
    shift();
    reduce(1);
  } else {
    reduce(0);
  }
  reduce(4);
  if (quillet_add_group(*target_, name, group_desc, required) != 0) reject("group redefined");
  target_->groups[name].def_line = line;
}

void description_parser::defmode_statement() {
  const int line = scanner_.quillet_count_line();  // of the keyword, the lookahead
  shift();
  std::string name = shift_string();
  maybe_text mode_desc = optional_description(TOK_MODEDESC);
  reduce(3);
  if (quillet_add_mode(*target_, name, mode_desc) != 0) reject("mode redefined");
  target_->modes[name].def_line = line;
}

void description_parser::option_statement(int keyword) {
  const int line = scanner_.yylloc().first_line;
  shift();
  std::string long_name = shift_string();
  expect(TOK_CHAR);
  const char short_name = scanner_.yylval().chr;
  shift();
  std::string help = shift_string();

  // The record exists from the start of the property list on.
  auto record = std::make_unique<quillet_option>();
  reduce(0);
  while (read_property(*record)) {
  }
  reduce(5);

  record->def_file = target_->input_name;
  record->def_line = line;
  record->long_name = std::move(long_name);
  if (short_name != '-') record->short_name = short_name;
  record->description = std::move(help);

  quillet_option *const option = record.get();
  if (check_result(quillet_check_option(*target_, command_settings(), *option, keyword == TOK_GROUPOPTION,
                                        keyword == TOK_MODEOPTION),
                   *option, sink_) != 0)
    throw parse_stop{1};
  if (!check_value_range(*option, sink_)) throw parse_stop{1};
  // On a clash the record stays in `record`, so `option` is still valid
  // for the message.
  if (check_result(quillet_add_option(*target_, record), *option, sink_) != 0)
    throw parse_stop{1};
  if (keyword == TOK_OPTION) current_option_ = option;
}

// errors STRING: how the generated parser's messages read, "detailed" or
// "default".  Any other word is refused at the statement's line.
void description_parser::errors_statement() {
  const int line = scanner_.quillet_count_line();  // of the keyword, the lookahead
  shift();
  const std::string style = shift_string();
  reduce(2);
  if (desc_.errors_line != 0) reject("errors redefined");
  if (style != "detailed" && style != "default") {
    sink_.report(sink_.place(desc_.input_name.get(), line) + "unknown errors style " +
                 quoted_text(style) + " (the styles are 'detailed' and 'default')");
    throw parse_stop{1};
  }
  desc_.detailed_errors = style == "detailed";
  desc_.errors_line = line;
}

// gettext STRING: the generated parser's texts are translated in the
// domain named (the program's default domain when empty).  The domain is
// written into a C string and names the catalogue's file, so it is a plain
// name: no quote, backslash, slash or control character.
void description_parser::gettext_statement() {
  const int line = scanner_.quillet_count_line();  // of the keyword, the lookahead
  shift();
  std::string domain = shift_string();
  reduce(2);
  if (desc_.gettext_line != 0) reject("gettext redefined");
  for (unsigned char c : domain) {
    if (c < 0x20 || c == 0x7f || c == '"' || c == '\\' || c == '/') {
      sink_.report(sink_.place(desc_.input_name.get(), line) + "the gettext domain " +
                   quoted_text(domain) +
                   " is no plain name (no quote, backslash, slash or control character)");
      throw parse_stop{1};
    }
  }
  desc_.gettext_domain = std::move(domain);
  desc_.gettext_line = line;
}

// operands STRING [STRING] [min "=" STRING] [max "=" STRING]: the words
// that are no options, their help text and how many a command line gives.
// The bounds may come in either order, each once.
void description_parser::operand_statement() {
  const int line = scanner_.quillet_count_line();  // of the keyword, the lookahead
  shift();
  operands_statement operands;
  operands.line = line;
  operands.word = shift_string();
  if (peek() == TOK_STRING) {
    operands.help = shift_string();
    reduce(1);
  } else {
    reduce(0);
  }
  reduce(0);
  bool min_given = false;
  bool max_given = false;
  while (peek() == TOK_MIN || peek() == TOK_MAX) {
    bool &given = peek() == TOK_MIN ? min_given : max_given;
    if (given) syntax_error();
    given = true;
    const bool is_min = peek() == TOK_MIN;
    const std::string text = operand_bound_text(peek());
    const std::optional<unsigned long long> bound = operand_bound_of(text);
    if (!bound) {
      sink_.report(sink_.place(desc_.input_name.get(), line) + "operands " +
                   (is_min ? "min" : "max") + "=\"" + text + "\" is no count");
      throw parse_stop{1};
    }
    if (is_min) {
      operands.min = *bound;
    } else {
      operands.max = *bound;
    }
  }
  reduce(4);
  if (target_->operands) reject("operands redefined");
  const std::string problem = operands_problem(operands);
  if (!problem.empty()) {
    sink_.report(sink_.place(desc_.input_name.get(), line) + problem);
    throw parse_stop{1};
  }
  target_->operands = std::move(operands);
}

// (MIN | MAX) "=" STRING: the bound's text.
std::string description_parser::operand_bound_text(int keyword) {
  expect(keyword);
  shift();
  expect('=');
  shift();
  std::string text = shift_string();
  reduce(3);
  reduce(2);
  return text;
}

// --- option properties ----------------------------------------------------

// Applies the property the lookahead starts; false when the lookahead
// cannot continue the property list.
bool description_parser::read_property(quillet_option &record) {
  switch (peek()) {
    case TOK_YES:
    case TOK_NO:
      record.required = peek() == TOK_YES;
      record.required_explicit = true;
      return simple_property();
    case TOK_ARGTYPE:
      record.arg_type = scanner_.yylval().type_code;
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
    case TOK_MIN: record.min_value = text_property(); return true;
    case TOK_MAX: record.max_value = text_property(); return true;
    case TOK_ENV: record.env = text_property(); return true;
    default: return false;
  }
}

// The property (of `symbols` entries) is complete; it joins the list.
void description_parser::property_done(int symbols) {
  reduce(symbols);
  reduce(2);
}

bool description_parser::simple_property() {
  shift();
  property_done(1);
  return true;
}

std::string description_parser::text_property() {
  shift();
  expect('=');
  shift();
  std::string text = shift_string();
  property_done(3);
  return text;
}

std::unique_ptr<AcceptedValues> description_parser::values_property() {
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

void description_parser::multiple_property(quillet_option &record) {
  shift();
  occurrence_bounds bounds;
  if (peek() == '(') {
    shift();
    if (peek() == '-') {
      shift();
      bounds.max = count_of(shift_text(TOK_SIZE));
      expect(')');
      shift();
      reduce(4);
    } else {
      bounds.min = count_of(shift_text(TOK_SIZE));
      if (peek() == ')') {
        bounds.max = bounds.min;
        shift();
        reduce(3);
      } else {
        expect('-');
        shift();
        if (peek() == ')') {
          shift();
          reduce(4);
        } else {
          bounds.max = count_of(shift_text(TOK_SIZE));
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
  record.occurrences = bounds;
  property_done(2);
}
