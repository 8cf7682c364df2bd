#include "gen/handling.h"

// Placeholders until the fragments of this area are written: each writes
// nothing.

void generate_long_option_struct(std::ostream &, unsigned, const gen_context &) {}
void generate_handle_option(std::ostream &, unsigned, const gen_context &) {}
void generate_handle_no_short_option(std::ostream &, unsigned, const gen_context &) {}
std::string generate_getopt_string(const gen_context &) { return std::string(); }
