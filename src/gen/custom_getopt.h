// The filler of the source's embedded command-line scanner (--include-getopt).
#ifndef QUILLET_GEN_CUSTOM_GETOPT_H
#define QUILLET_GEN_CUSTOM_GETOPT_H

#include <ostream>

#include "gen/context.h"

// Writes the scanner as whole lines, each beginning with `indent` blanks.
// The text is fixed: it depends on nothing in the context.
void generate_custom_getopt(std::ostream &stream, unsigned indent, const gen_context &ctx);

#endif
