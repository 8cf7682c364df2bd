#include "reader/yyerror.h"

#include "reader/scanner.h"

void yyerror(diagnostics &sink, const std::string *file, const description_scanner &scanner,
             const char *message) {
  // "<file>:<line>: " in front of every line of the report.
  const std::string head = sink.place(file, scanner.quillet_count_line());
  sink.report(head + message + " " + scanner.yytext());
  const std::string &line = scanner.linebuf();
  if (line.empty()) return;
  // The caret stands under the column reached on the printed line.
  sink.report(head + line);
  const int column = scanner.tokenpos();
  sink.report(head + std::string(column > 0 ? static_cast<std::size_t>(column) : 0, ' ') + "^");
}
