// The fillers of the environment variables that options read: the step of
// the parse function that takes their values, and the functions the step
// calls.
#ifndef QUILLET_GEN_ENVIRONMENT_H
#define QUILLET_GEN_ENVIRONMENT_H

#include <ostream>

#include "gen/context.h"

// The step, for the options of the parser's own description; nothing when
// none of them reads a variable.
void generate_environment_step(std::ostream &stream, unsigned indent, const gen_context &ctx);

// The functions, for the whole file (the program's description and its
// commands'); nothing when no option of the file reads a variable.
void generate_environment_functions(std::ostream &stream, unsigned indent,
                                    const gen_context &file_ctx);

#endif
