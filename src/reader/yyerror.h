// The syntax error report of the description reader: one to three lines
// handed to a diagnostics sink.
#ifndef QUILLET_YYERROR_H
#define QUILLET_YYERROR_H

#include <string>

#include "report/diagnostics.h"

class description_scanner;

// At the scanner's position in the description file `file` (null for
// standard input, which the sink names): message line with the token text,
// then the current source line and a caret when the line is known.
void yyerror(diagnostics &sink, const std::string *file, const description_scanner &scanner,
             const char *message);

#endif
