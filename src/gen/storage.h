// The fillers of the source's storage pieces: clearing, initialising and
// freeing the structure's fields, the lists of multiple options, the given
// counters and the save loop; and the value conversion and storage
// functions of the generated runtime.
#ifndef QUILLET_GEN_STORAGE_H
#define QUILLET_GEN_STORAGE_H

#include <ostream>

#include "gen/context.h"

// Callbacks of the source template.  The block ones (given_init, list_def,
// multiple_fill_array, update_multiple_given) write whole lines, each
// starting with the indent; the inline ones end every line with a line
// feed followed by the indent.
void generate_given_init(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_clear_arg(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_init_args_info(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_free(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_list_def(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_list_free(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_multiple_fill_array(std::ostream &stream, unsigned indent, const gen_context &ctx);
void generate_update_multiple_given(std::ostream &stream, unsigned indent,
                                    const gen_context &ctx);
// The check that the string defaults could be copied: nothing when no
// single string option has a default.
void generate_string_defaults_check(std::ostream &stream, unsigned indent,
                                    const gen_context &ctx);
void generate_file_save_loop(std::ostream &stream, unsigned indent, const gen_context &ctx);

// The value conversion and storage functions of the source, each written at
// its own place in the file as whole lines, and nothing when the file does
// not use it:
// - union generic_value when some multiple option takes an argument or has
//   a default (the parse function's multiple_default_value is one), with
//   struct generic_list when some multiple option takes an
//   argument;
// - check_possible_values when some option has accepted values;
// - the token functions and the multiple-list functions when some multiple
//   option takes an argument;
// - check_multiple_option_occurrences when some option is multiple;
// - update_arg when some branch uses it (uses_update_arg in option_roles.h).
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
