// The operands a parser collects: the words of its command line that are
// no options, under the word of an operands statement (with the count it
// allows) or of the tool's --unamed-opts; and the filler of their count
// check.
#ifndef QUILLET_GEN_OPERANDS_H
#define QUILLET_GEN_OPERANDS_H

#include <optional>
#include <ostream>

#include "gen/context.h"
#include "gen/options.h"
#include "model/description.h"
#include "model/operands.h"

// What the parser of `desc` collects: its operands statement, else, for a
// description without commands, the word of --unamed-opts with no bounds;
// none when it collects nothing (a program with commands leaves its
// operands to its commands).  The word is C string contents either way.
std::optional<operands_statement> collected_operands(const description &desc,
                                                     const generator_options &options);

// Whether the parser checks how many operands it collected.
bool counts_operands(const description &desc, const generator_options &options);

// The count check of _required2; nothing when the parser has none.
void generate_operands_check(std::ostream &stream, unsigned indent, const gen_context &ctx);

#endif
