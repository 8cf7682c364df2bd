// The two error reports of the description reader.
#ifndef QUILLET_YYERROR_H
#define QUILLET_YYERROR_H

#include "model/option.h"

// At the scanner's position: message line with the token text, then the
// current source line and a caret when the line is known.
void yyerror(const char *message);

// At an option's definition: file (or "quillet"), line and message.
void yyerror(const quillet_option &option, const char *message);

#endif
