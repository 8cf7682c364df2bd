// The parser of option descriptions: reads the scanner's tokens and records
// every statement in the model through the definition operations.
#ifndef QUILLET_PARSER_H
#define QUILLET_PARSER_H

#include <string>

#include "model/option.h"

// Whether the statement of that name has been accepted already.
extern int quillet_package_given;
extern int quillet_version_given;
extern int quillet_purpose_given;
extern int quillet_description_given;
extern int quillet_usage_given;
extern int quillet_versiontext_given;

// The record of the last plain "option" statement accepted (owned by
// quillet_options); a "text" statement after it extends its text_after.
extern quillet_option *current_option;

// Reads the whole description.  0 when every statement was accepted; 1
// after a syntax error or a rejected statement (reported on standard
// error); 2 when the parser stack limit is reached ("memory exhausted").
int yyparse();

// For tests: forgets the statements seen so far (the given flags and
// current_option).  The model itself is released with quillet_free.
void quillet_parser_reset();

// For tests: resets the scanner onto `text` and the parser state, then
// parses it; the result of yyparse.
int quillet_parse_string(std::string text);

#endif
