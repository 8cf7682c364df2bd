// The fillers of the header's callback holes (and of the source's
// accepted-value definitions): one fragment template per option, group or
// mode, written in list or name order.
#ifndef QUILLET_GEN_HEADER_FRAGMENTS_H
#define QUILLET_GEN_HEADER_FRAGMENTS_H

#include <ostream>

#include "gen/context.h"

// The enumeration of every enum option, after an empty line when there is one.
void generate_enum_types(std::ostream &stream, unsigned indent, const gen_context &ctx);
// The value, original-text, bounds and help fields of every option.
void generate_option_arg(std::ostream &stream, unsigned indent, const gen_context &ctx);
// The given counters (and group flags) of every option, then the inputs
// fields when non-option arguments are collected.
void generate_option_given(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_group_counters(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_mode_counters(std::ostream &stream, unsigned indent, const gen_context &ctx);
// The accepted-value arrays: declared in the header, defined in the source;
// followed by an empty line when there is any.
void generate_option_values_decl(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_option_values(std::ostream &stream, unsigned indent, const gen_context &ctx);

#endif
