// The fillers of the source's constraint checks: required options,
// occurrence bounds, groups, modes and dependencies.
#ifndef QUILLET_GEN_CHECKS_H
#define QUILLET_GEN_CHECKS_H

#include <ostream>

#include "gen/context.h"

void generate_handle_required(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_handle_group(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_reset_groups(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_check_modes(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_handle_dependencies(std::ostream &stream, unsigned indent, const gen_context &ctx);

#endif
