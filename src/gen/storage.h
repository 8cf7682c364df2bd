// The fillers of the source's storage pieces: clearing, initialising and
// freeing the structure's fields, the lists of multiple options, the given
// counters and the save loop.
#ifndef QUILLET_GEN_STORAGE_H
#define QUILLET_GEN_STORAGE_H

#include <ostream>

#include "gen/context.h"

void generate_given_init(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_clear_arg(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_init_args_info(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_free(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_list_def(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_list_free(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_multiple_fill_array(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_update_multiple_given(std::ostream &stream, unsigned indent,
                                    const gen_context &ctx);
void generate_file_save_loop(std::ostream &stream, unsigned indent, const gen_context &ctx);

// The value conversion and storage functions of the source, each written at
// its own place in the file.
void generate_generic_list_support(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_check_possible_values(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_multiple_token_functions(std::ostream &stream, unsigned indent,
                                       const gen_context &ctx);
void generate_check_multiple_occurrences(std::ostream &stream, unsigned indent,
                                         const gen_context &ctx);
void generate_update_arg(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_multiple_list_functions(std::ostream &stream, unsigned indent,
                                      const gen_context &ctx);

#endif
