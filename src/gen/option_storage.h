// The storage lines of one option, shared by every piece of the source that
// frees or clears an option: the release function, clear_given, clear_args
// and the group resets.
//
// Each function writes like an inline hole: its first line starts where the
// stream stands, and every line it writes ends with a line feed followed by
// `indent` blanks.  It writes nothing when the option has no such line.
#ifndef QUILLET_GEN_OPTION_STORAGE_H
#define QUILLET_GEN_OPTION_STORAGE_H

#include <ostream>
#include <string>

#include "gen/context.h"
#include "model/option.h"

// Frees what the structure holds for the option: the value string and the
// raw text of a single option, the arrays of a multiple one (as many
// entries as its given count).  Nothing for options without argument and
// flags.
void write_free_option(std::ostream &stream, unsigned indent, const quillet_option &option,
                       const gen_context &ctx);

// Sets the option's given count to 0, and the group flag of a multiple
// option that belongs to a group.
void write_clear_given(std::ostream &stream, unsigned indent, const quillet_option &option,
                       const gen_context &ctx);

// Sets the option's value to its default (or to its null value) and its raw
// text to NULL, as for an option never given.  Nothing for options without
// argument.
void write_clear_option(std::ostream &stream, unsigned indent, const quillet_option &option,
                        const gen_context &ctx);

// The option's default as a C expression of its stored type: a string
// literal (line breaks escaped, the text's own C escapes kept), an
// enumerator, or a number that C reads as the conversion of the text reads
// it.  For an option with a default.
std::string default_expression(const quillet_option &option);

#endif
