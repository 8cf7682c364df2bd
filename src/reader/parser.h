// The parser of option descriptions: reads the scanner's tokens and records
// every statement in a description through the definition operations.
#ifndef QUILLET_PARSER_H
#define QUILLET_PARSER_H

#include <string>

#include "model/description.h"
#include "model/settings.h"
#include "report/diagnostics.h"
#include "reader/scanner.h"

// One reading of one description text.  Its state (the scanner, the
// statements seen so far, the stack depth) lives in the object.
class description_parser {
 public:
  // Statements of `text` go into `desc` (its input_name names the file in
  // the reports), reports into `sink`; both must outlive the parser.  The
  // option checks read `settings`.
  description_parser(std::string text, const model_settings &settings, description &desc,
                     diagnostics &sink);
  description_parser(const description_parser &) = delete;
  description_parser &operator=(const description_parser &) = delete;

  // Reads the whole description; call it once.  0 when every statement was
  // accepted; 1 after a syntax error or a rejected statement (reported);
  // 2 when the parser stack limit is reached or memory runs out (reported).
  int yyparse();

  // Whether the statement of that name has been accepted already.
  int package_given() const { return desc_.lines.package != 0; }
  int version_given() const { return desc_.lines.version != 0; }
  int purpose_given() const { return desc_.lines.purpose != 0; }
  int description_given() const { return desc_.lines.description != 0; }
  int usage_given() const { return desc_.lines.usage != 0; }
  int versiontext_given() const { return desc_.lines.versiontext != 0; }

  // The record of the last plain "option" statement accepted (owned by the
  // description); a "text" statement after it extends its text_after.
  const quillet_option *current_option() const { return current_option_; }

 private:
  using define_operation = int (*)(description &, const std::string &, int);

  int parse();

  int peek();
  void push();
  void shift();
  void reduce(int symbols);
  [[noreturn]] void syntax_error();
  [[noreturn]] void reject(const char *message);
  void report(const char *message);
  void expect(int token);
  std::string shift_string();
  std::string shift_text(int token);

  model_settings command_settings() const;
  void program_statement();
  void header_statement(int description::statement_lines::*recorded_line, const char *redefined,
                        define_operation define);
  void args_statement();
  void command_statement();
  void commands_statement();
  void text_statement();
  maybe_text optional_description(int keyword);
  void section_statement();
  void defgroup_statement();
  void defmode_statement();
  void option_statement(int keyword);
  void errors_statement();
  void gettext_statement();
  void operand_statement();
  std::string operand_bound_text(int keyword);

  bool read_property(quillet_option &record);
  void property_done(int symbols);
  bool simple_property();
  std::string text_property();
  std::unique_ptr<AcceptedValues> values_property();
  void multiple_property(quillet_option &record);

  description_scanner scanner_;
  const model_settings settings_;
  description &desc_;
  diagnostics &sink_;

  quillet_option *current_option_ = nullptr;
  // Where the statements go: the program's description, or after a command
  // statement the command's.
  description *target_ = &desc_;

  int lookahead_;
  int depth_ = 0;
};

#endif
