// The fillers of the source's constraint checks: required options,
// occurrence bounds, groups, modes and dependencies, and the functions that
// reset a group.
#ifndef QUILLET_GEN_CHECKS_H
#define QUILLET_GEN_CHECKS_H

#include <ostream>
#include <string>

#include "gen/context.h"
#include "model/description.h"

void generate_handle_required(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_handle_group(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_reset_groups(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_check_modes(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_handle_dependencies(std::ostream &stream, unsigned indent, const gen_context &ctx);

// generate_check_modes calls the generated check_modes exactly when the
// feature has_mode_checks holds (two modes or more); the source defines
// check_modes under the same condition.

// reset_group_<group> is written exactly when this holds: some
// single-valued option belongs to the group.  Only such a member's branch
// calls it; a multiple member counts once for its group and resets nothing.
bool group_reset_written(const description &desc, const std::string &group);

#endif
