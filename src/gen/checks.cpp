#include "gen/checks.h"

// Placeholders until the fragments of this area are written: each writes
// nothing.

void generate_handle_required(std::ostream &, unsigned, const gen_context &) {}
void generate_handle_group(std::ostream &, unsigned, const gen_context &) {}
void generate_reset_groups(std::ostream &, unsigned, const gen_context &) {}
void generate_check_modes(std::ostream &, unsigned, const gen_context &) {}
void generate_handle_dependencies(std::ostream &, unsigned, const gen_context &) {}
