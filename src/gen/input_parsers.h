// The fillers of the parsers that read a command line from elsewhere than
// argv: a configuration file, or a string.
#ifndef QUILLET_GEN_INPUT_PARSERS_H
#define QUILLET_GEN_INPUT_PARSERS_H

#include <ostream>
#include <string>

#include "gen/context.h"

// The end of every public parse function: free and exit on failure unless
// errors are left to the caller, then return the result.
std::string final_return_text(const gen_context &ctx);

void generate_config_file_parser(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_string_parser(std::ostream &stream, unsigned indent, const gen_context &ctx);

#endif
