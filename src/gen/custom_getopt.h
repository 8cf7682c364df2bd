// The filler of the source's embedded command-line scanner (--include-getopt).
#ifndef QUILLET_GEN_CUSTOM_GETOPT_H
#define QUILLET_GEN_CUSTOM_GETOPT_H

#include <ostream>

#include "gen/context.h"

// Writes the scanner as whole lines, each beginning with `indent` blanks.
// The text is fixed but for its scan in order (a short-option string
// beginning with "+"), which only a description with commands gets: its
// parser reads the program's options up to the command word that way.  Every
// other parser keeps the scanner it has always had.
void generate_custom_getopt(std::ostream &stream, unsigned indent, const gen_context &ctx);

#endif
