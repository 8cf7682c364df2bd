// The storage lines of one option, shared by every piece of the source that
// frees or clears an option: the release function, clear_given, clear_args
// and the group resets.
//
// Each function adds to a list the fragments of the option's lines, which
// end with a line feed; nothing when the option has no such line.
#ifndef QUILLET_GEN_OPTION_STORAGE_H
#define QUILLET_GEN_OPTION_STORAGE_H

#include <string>

#include "model/option.h"
#include "skels/skel.h"

// Frees what the structure holds for the option: the value string and the
// raw text of a single option, the arrays of a multiple one (as many
// entries as its given count).  Nothing for options without argument and
// flags.
void add_free_option(skel::fragments &list, const quillet_option &option);

// Sets the option's given count to 0, and the group flag of a multiple
// option that belongs to a group.
void add_clear_given(skel::fragments &list, const quillet_option &option);

// Sets the option's value to its default (or to its null value) and its raw
// text to NULL, as for an option never given.  Nothing for options without
// argument.  `scope`: the parser's scope prefix of enumerators.
void add_clear_option(skel::fragments &list, const quillet_option &option,
                      const std::string &scope);

// The option's default as a C expression of its stored type: a string
// literal (line breaks escaped, the text's own C escapes kept), an
// enumerator, or a number that C reads as the conversion of the text reads
// it.  For an option with a default; `scope`: the parser's scope prefix of
// enumerators.
std::string default_expression(const quillet_option &option, const std::string &scope);

// A numeric text (a default, a bound) as a C expression of `type` that C
// reads as the conversion of the text reads it.
std::string numeric_default(const std::string &text, arg_type_code type);

#endif
