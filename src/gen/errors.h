// The fillers of detailed error messages (the program's `errors "detailed"`):
// the edit distance that the hints and the command-word search share, the
// helpers of the hints and of the messages about a configuration file's
// words, and the records of those words.
#ifndef QUILLET_GEN_ERRORS_H
#define QUILLET_GEN_ERRORS_H

#include <cstddef>
#include <ostream>

#include "gen/context.h"
#include "model/description.h"
#include "skels/source/errors.h"

// The length of the longest name that within_two_edits compares a word
// with in the program's file: the command names, and with detailed errors
// the long names and accepted values of the program's and the commands'
// options too.
std::size_t longest_compared_name(const description &program);

// within_two_edits, sized for the program's file.
edit_distance_gen_class edit_distance_of(const description &program);

// With detailed errors, before update_arg and the parse functions (the
// program's file context): within_two_edits and the helpers; nothing
// otherwise.
void generate_error_helpers(std::ostream &stream, unsigned indent, const gen_context &ctx);

// With detailed errors, before the configuration-file reader: the
// functions that record where its words come from; nothing otherwise.
void generate_config_words(std::ostream &stream, unsigned indent, const gen_context &ctx);

#endif
