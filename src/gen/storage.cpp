#include "gen/storage.h"

// Placeholders until the fragments of this area are written: each writes
// nothing.

void generate_given_init(std::ostream &, unsigned, const gen_context &) {}
void generate_clear_arg(std::ostream &, unsigned, const gen_context &) {}
void generate_init_args_info(std::ostream &, unsigned, const gen_context &) {}
void generate_free(std::ostream &, unsigned, const gen_context &) {}
void generate_list_def(std::ostream &, unsigned, const gen_context &) {}
void generate_list_free(std::ostream &, unsigned, const gen_context &) {}
void generate_multiple_fill_array(std::ostream &, unsigned, const gen_context &) {}
void generate_update_multiple_given(std::ostream &, unsigned, const gen_context &) {}
void generate_file_save_loop(std::ostream &, unsigned, const gen_context &) {}
void generate_generic_list_support(std::ostream &, unsigned, const gen_context &) {}
void generate_check_possible_values(std::ostream &, unsigned, const gen_context &) {}
void generate_multiple_token_functions(std::ostream &, unsigned, const gen_context &) {}
void generate_check_multiple_occurrences(std::ostream &, unsigned, const gen_context &) {}
void generate_update_arg(std::ostream &, unsigned, const gen_context &) {}
void generate_multiple_list_functions(std::ostream &, unsigned, const gen_context &) {}
