#include "reader/yyerror.h"

#include "reader/scanner.h"

namespace {

// "<file>:<line>: " in front of every line of a report.  A file name is
// shown up to its first NUL byte, as a C string would be.
std::string prefix(const diagnostics &sink, const std::string *file, int line) {
  const std::string shown = sink.file_name(file);
  return std::string(shown.c_str()) + ":" + std::to_string(line) + ": ";
}

}  // namespace

void yyerror(diagnostics &sink, const std::string *file, const description_scanner &scanner,
             const char *message) {
  const std::string head = prefix(sink, file, scanner.quillet_count_line());
  sink.report(head + message + " " + scanner.yytext());
  const std::string &line = scanner.linebuf();
  if (line.empty()) return;
  // The caret stands under the column reached on the printed line.
  sink.report(head + line);
  const int column = scanner.tokenpos();
  sink.report(head + std::string(column > 0 ? static_cast<std::size_t>(column) : 0, ' ') + "^");
}

void yyerror(diagnostics &sink, const quillet_option &option, const char *message) {
  sink.report(prefix(sink, option.def_file.get(), option.def_line) + message);
}
