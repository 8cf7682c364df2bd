#include "reader/yyerror.h"

#include <cstdio>

#include "model/globals.h"
#include "reader/scanner.h"

namespace {

// Reports name the description file as it was given, or the program when
// the description comes from standard input.
const char *shown_file(const std::string *file) {
  return file ? file->c_str() : "quillet";
}

}  // namespace

void yyerror(const char *message) {
  const char *file = shown_file(
      quillet_input_filename ? &*quillet_input_filename : nullptr);
  std::fprintf(stderr, "%s:%d: %s %s\n", file, quillet_count_line, message,
               yytext);
  if (linebuf[0] == '\0') return;
  // The caret stands under the column reached on the printed line.
  std::fprintf(stderr, "%s:%d: %s\n", file, quillet_count_line, linebuf);
  std::fprintf(stderr, "%s:%d: %*s\n", file, quillet_count_line, tokenpos + 1,
               "^");
}

void yyerror(const quillet_option &option, const char *message) {
  std::fprintf(stderr, "%s:%d: %s\n", shown_file(option.def_file),
               option.def_line, message);
  std::fflush(stderr);
}
