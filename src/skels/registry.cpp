/*
 * Puts the compiled forms of many template classes behind one plain type, so that a caller can go
 * through them without naming a class or filling an object. Each row points to an instance of one
 * function template, which asks its class for the layout and returns the compiled text inside it.
 * Building the list only stores these pointers; no template is parsed for it. What a row returns
 * can be given to `write_sample`, which supplies a value for every field.
 */
#include "skels/registry.h"

#include "skels/header/header.h"
#include "skels/header/header_fragments.h"
#include "skels/source/c_source.h"
#include "skels/source/checks.h"
#include "skels/source/commands.h"
#include "skels/source/custom_getopt.h"
#include "skels/source/errors.h"
#include "skels/source/environment.h"
#include "skels/source/handling.h"
#include "skels/source/help_arrays.h"
#include "skels/source/help_layout.h"
#include "skels/source/input_parsers.h"
#include "skels/source/operands.h"
#include "skels/source/option_storage.h"
#include "skels/source/ranges.h"
#include "skels/source/storage.h"

namespace {

// Turns a class into an ordinary function pointer: the compiler makes one function for each T, all
// with the same signature, so unrelated classes fit in one vector. T needs a static `layout()`,
// and a class without one fails to compile.
template <class T>
const skel::compiled_template &compiled_of() {
  // The result refers to a member of the layout, so `layout()` has to return a reference to an
  // object that outlives this call. `fragment<T>::write` goes through the same `layout()`.
  return T::layout().compiled();
}

}  // namespace

const std::vector<registered_template> &all_templates() {
  // Naming `compiled_of<X>` without parentheses takes the function's address and runs nothing. A
  // template with a faulty text therefore does not stop the list from being built: the
  // std::logic_error comes out of the call through its own row. A new row also needs the header
  // that defines its class among the includes above.
  static const std::vector<registered_template> templates = {
      // header/header
      {compiled_of<header_gen_class>},
      // header/header_fragments
      {compiled_of<accepted_values_gen_class>},
      {compiled_of<enum_decl_gen_class>},
      {compiled_of<given_field_gen_class>},
      {compiled_of<group_counter_gen_class>},
      {compiled_of<option_arg_gen_class>},
      // source/c_source
      {compiled_of<c_source_gen_class>},
      // source/checks
      {compiled_of<required_option_gen_class>},
      {compiled_of<group_option_gen_class>},
      {compiled_of<dependant_option_gen_class>},
      {compiled_of<check_modes_gen_class>},
      {compiled_of<reset_group_gen_class>},
      // source/commands
      {compiled_of<command_enum_gen_class>},
      {compiled_of<command_members_gen_class>},
      {compiled_of<command_member_gen_class>},
      {compiled_of<command_prototypes_gen_class>},
      {compiled_of<command_program_prototype_gen_class>},
      {compiled_of<command_call_gen_class>},
      {compiled_of<command_none_gen_class>},
      {compiled_of<command_required_gen_class>},
      {compiled_of<command_required_case_gen_class>},
      {compiled_of<command_helpers_gen_class>},
      {compiled_of<command_dispatch_gen_class>},
      {compiled_of<command_branch_gen_class>},
      // source/custom_getopt
      {compiled_of<custom_getopt_gen_gen_class>},
      // source/errors
      {compiled_of<edit_distance_gen_class>},
      {compiled_of<error_helpers_gen_class>},
      {compiled_of<config_words_gen_class>},
      // source/environment
      {compiled_of<environment_step_gen_class>},
      {compiled_of<environment_option_gen_class>},
      {compiled_of<environment_counted_gen_class>},
      {compiled_of<environment_functions_gen_class>},
      // source/handling
      {compiled_of<long_option_gen_class>},
      {compiled_of<generic_option_gen_class>},
      {compiled_of<handle_help_gen_class>},
      {compiled_of<handle_version_gen_class>},
      {compiled_of<early_return_gen_class>},
      // source/help_arrays
      {compiled_of<print_help_string_gen_class>},
      // source/help_layout
      {compiled_of<help_layout_gen_class>},
      {compiled_of<width_range_gen_class>},
      {compiled_of<help_rows_gen_class>},
      {compiled_of<help_piece_gen_class>},
      {compiled_of<help_row_gen_class>},
      // source/input_parsers
      {compiled_of<exit_failure_gen_class>},
      {compiled_of<config_file_parser_gen_class>},
      {compiled_of<string_parser_gen_class>},
      // source/operands
      {compiled_of<operands_check_gen_class>},
      // source/option_storage
      {compiled_of<free_string_gen_class>},
      {compiled_of<free_multiple_gen_class>},
      {compiled_of<clear_given_gen_class>},
      {compiled_of<clear_arg_gen_class>},
      // source/storage
      {compiled_of<counter_init_gen_class>},
      {compiled_of<init_args_info_gen_class>},
      {compiled_of<multiple_opt_list_gen_class>},
      {compiled_of<free_list_gen_class>},
      {compiled_of<multiple_fill_array_gen_class>},
      {compiled_of<update_given_gen_class>},
      {compiled_of<string_default_lost_gen_class>},
      {compiled_of<string_defaults_check_gen_class>},
      {compiled_of<file_save_gen_class>},
      {compiled_of<file_save_multiple_gen_class>},
      {compiled_of<generic_list_gen_class>},
      {compiled_of<check_possible_values_gen_class>},
      {compiled_of<multiple_arg_token_gen_class>},
      {compiled_of<check_multiple_occurrences_gen_class>},
      {compiled_of<update_arg_gen_class>},
      {compiled_of<multiple_list_functions_gen_class>},
      // src/skels/source/ranges
      {compiled_of<option_range_gen_class>},
  };
  return templates;
}
