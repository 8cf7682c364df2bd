// The fillers of the source's option handling: the long-option table, the
// short-option string and the branches of the parse loop.
#ifndef QUILLET_GEN_HANDLING_H
#define QUILLET_GEN_HANDLING_H

#include <ostream>
#include <string>

#include "gen/context.h"
#include "skels/source/handling.h"

void generate_long_option_struct(std::ostream &stream, unsigned indent, const gen_context &ctx);
// The short-option string of getopt_long (C string contents).
std::string generate_getopt_string(const gen_context &ctx);
void generate_handle_option(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_handle_no_short_option(std::ostream &stream, unsigned indent,
                                     const gen_context &ctx);

// The fields of an option's ordinary branch, among them the arguments of
// its storing call, which a value from elsewhere than the command line
// (the environment) is stored with too.
generic_option_gen_class branch_fields(const quillet_option &option, const gen_context &ctx);

#endif
