#include "reader/yyerror.h"

#include "reader/scanner.h"

namespace {

// Reports name the description file as it was given, or the program when
// the description comes from standard input.  A name is shown up to its
// first NUL byte, as a C string would be.
std::string shown_file(const std::string *file) {
  return file ? std::string(file->c_str()) : std::string("quillet");
}

// "<file>:<line>: " in front of every line of a report.
std::string prefix(const std::string &file, int line) {
  return file + ":" + std::to_string(line) + ": ";
}

}  // namespace

void yyerror(diagnostics &sink, const std::string *file, const description_scanner &scanner,
             const char *message) {
  const std::string head = prefix(shown_file(file), scanner.quillet_count_line());
  sink.report(head + message + " " + scanner.yytext());
  const std::string &line = scanner.linebuf();
  if (line.empty()) return;
  // The caret stands under the column reached on the printed line.
  sink.report(head + line);
  const int column = scanner.tokenpos();
  sink.report(head + std::string(column > 0 ? static_cast<std::size_t>(column) : 0, ' ') + "^");
}

void yyerror(diagnostics &sink, const quillet_option &option, const char *message) {
  sink.report(prefix(shown_file(option.def_file.get()), option.def_line) + message);
}
