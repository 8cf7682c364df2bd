// The generated C source file.
#ifndef QUILLET_SKELS_C_SOURCE_H
#define QUILLET_SKELS_C_SOURCE_H

#include <ostream>
#include <string>

#include "skels/skel.h"

class c_source_gen_class : public skel::gen_base {
 public:
  std::string struct_name;
  std::string parser_name;
  std::string file_name;  // directory part kept; the source includes file_name.header_extension
  std::string header_extension;
  std::string command_line;
  std::string tool_version;
  std::string package_macro_name;
  std::string version_macro_name;
  std::string purpose;  // purpose, description and version_text: C string contents
  std::string description;
  std::string version_text;
  std::string usage_text;  // without the leading "Usage: "
  std::string optstring;
  std::string help_array_size;  // set by the help-printing callbacks
  std::string final_return;
  bool has_values = false;
  bool has_required_checks = false;
  bool has_cmd_list = false;
  bool conf_parser = false;
  bool string_parser = false;
  bool gen_strdup = false;
  bool handle_question_mark = false;  // set by the option-handling callbacks
  bool handle_unnamed = false;
  bool has_arg_flag = false;
  bool has_arg_string = false;
  bool has_arg_int = false;
  bool has_arg_short = false;
  bool has_arg_long = false;
  bool has_arg_float = false;
  bool has_arg_double = false;
  bool has_arg_longdouble = false;
  bool has_arg_longlong = false;
  bool has_arg_enum = false;
  bool has_details = false;
  bool has_hidden = false;
  bool has_modes = false;
  bool has_typed_options = false;
  bool include_getopt = false;
  bool multiple_options = false;
  bool multiple_all_string = false;
  bool multiple_string = false;
  bool multiple_with_default = false;
  bool multiple_with_type = false;
  bool no_options = false;
  bool no_package = false;

  // Each of these texts, when set, is written in place of the callback of
  // the same name.
  std::string check_modes;
  std::string clear_arg;
  std::string custom_getopt;
  std::string detailed_help_option_print;
  std::string file_save_loop;
  std::string free;
  std::string full_help_option_print;
  std::string given_init;
  std::string handle_dependencies;
  std::string handle_group;
  std::string handle_no_short_option;
  std::string handle_option;
  std::string handle_required;
  std::string help_option_print;
  std::string init_args_info;
  std::string list_def;
  std::string list_free;
  std::string long_option_struct;
  std::string multiple_fill_array;
  std::string option_values;
  std::string reset_groups;
  std::string update_multiple_given;

  virtual ~c_source_gen_class() = default;
  virtual void generate_check_modes(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_clear_arg(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_custom_getopt(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_detailed_help_option_print(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_file_save_loop(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_free(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_full_help_option_print(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_given_init(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_handle_dependencies(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_handle_group(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_handle_no_short_option(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_handle_option(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_handle_required(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_help_option_print(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_init_args_info(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_list_def(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_list_free(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_long_option_struct(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_multiple_fill_array(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_option_values(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_reset_groups(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_update_multiple_given(std::ostream &stream, unsigned indent) = 0;

  void generate_c_source(std::ostream &stream, unsigned indent);
};

#endif
