// The generator: turns the finished option model and the tool's settings into
// the generated header and source.  It is both file templates at once; its
// constructor fills their fields, and while a template writes itself it calls
// back here for every piece that depends on the options, groups and modes.
#ifndef QUILLET_GENERATOR_H
#define QUILLET_GENERATOR_H

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "skels/source/c_source.h"
#include "skels/header/header.h"
#include "model/option.h"
#include "text/usage_text.h"

// Reports an inconsistency met while generating ("quillet: bug found in
// <unit>:<line>!!") and aborts.
[[noreturn]] void internal_error(const char *file, int line);
#define QUILLET_INTERNAL_ERROR() internal_error(__FILE__, __LINE__)

class CmdlineParserCreator : public header_gen_class, public c_source_gen_class {
 public:
  // Reads the model (options, groups, modes, description texts) as it is
  // after validation; build it only once the model is final.
  CmdlineParserCreator(const std::string &function_name, const std::string &structure_name,
                       const maybe_text &unamed_options, const std::string &file_name_in,
                       const std::string &header_ext, const std::string &source_ext,
                       bool long_help_in, bool no_handle_help_in, bool no_help_in,
                       bool no_handle_version_in, bool no_version_in, bool no_handle_error_in,
                       bool strict_hidden_in, bool conf_parser_in, bool string_parser_in,
                       bool gen_version_in, bool include_getopt_in, bool no_options_in,
                       const std::string &command_line_in, const std::string &output_dir_in,
                       const std::string &header_output_dir_in,
                       const std::string &src_output_dir_in, const std::string &show_required_in);

  // The header, then (when that succeeded) the source; 0 or 1.
  int generate();
  // 1 without writing anything when there is no option at all.
  int generate_header_file();
  int generate_source();

  // Texts for the generated strings and for the help preview: C string
  // contents, wrapped.
  std::string generate_purpose();
  std::string generate_description();
  std::string generate_versiontext();
  std::vector<std::string> generate_help_option_list(bool show_hidden, bool show_details);
  std::string generate_usage_string();
  std::string generate_getopt_string();

  // Mode name -> the options of that mode, built on first use and kept.
  const mode_option_map &getModeOptMap();

  const std::string &get_header_file_name() const { return header_file_name; }
  const std::string &get_c_file_name() const { return c_file_name; }
  // Where the files go: the file's own directory option, else --output-dir,
  // else the current directory.
  std::string header_output_path() const;
  std::string source_output_path() const;

  // Feature predicates over the option list (and, for has_required, the
  // groups).
  static bool has_values();
  static bool has_multiple_options();
  static bool has_multiple_options_with_type();
  static bool has_multiple_options_with_default();
  static bool has_multiple_options_string();
  static bool has_multiple_options_all_string();
  static bool has_options_with_type();
  static bool has_options_with_mode();
  static bool has_required();
  static bool has_dependencies();

  // Header callbacks.
  void generate_enum_types(std::ostream &stream, unsigned indent) override;
  void generate_group_counters(std::ostream &stream, unsigned indent) override;
  void generate_mode_counters(std::ostream &stream, unsigned indent) override;
  void generate_option_arg(std::ostream &stream, unsigned indent) override;
  void generate_option_given(std::ostream &stream, unsigned indent) override;
  void generate_option_values_decl(std::ostream &stream, unsigned indent) override;

  // Source callbacks.
  void generate_check_modes(std::ostream &stream, unsigned indent) override;
  void generate_clear_arg(std::ostream &stream, unsigned indent) override;
  void generate_custom_getopt(std::ostream &stream, unsigned indent) override;
  void generate_detailed_help_option_print(std::ostream &stream, unsigned indent) override;
  void generate_file_save_loop(std::ostream &stream, unsigned indent) override;
  void generate_free(std::ostream &stream, unsigned indent) override;
  void generate_full_help_option_print(std::ostream &stream, unsigned indent) override;
  void generate_given_init(std::ostream &stream, unsigned indent) override;
  void generate_handle_dependencies(std::ostream &stream, unsigned indent) override;
  void generate_handle_group(std::ostream &stream, unsigned indent) override;
  void generate_handle_no_short_option(std::ostream &stream, unsigned indent) override;
  void generate_handle_option(std::ostream &stream, unsigned indent) override;
  void generate_handle_required(std::ostream &stream, unsigned indent) override;
  void generate_help_option_print(std::ostream &stream, unsigned indent) override;
  void generate_init_args_info(std::ostream &stream, unsigned indent) override;
  void generate_list_def(std::ostream &stream, unsigned indent) override;
  void generate_list_free(std::ostream &stream, unsigned indent) override;
  void generate_long_option_struct(std::ostream &stream, unsigned indent) override;
  void generate_multiple_fill_array(std::ostream &stream, unsigned indent) override;
  void generate_option_values(std::ostream &stream, unsigned indent) override;
  void generate_reset_groups(std::ostream &stream, unsigned indent) override;
  void generate_update_multiple_given(std::ostream &stream, unsigned indent) override;

 private:
  // Sets the has_arg_... flags of the source template from the option types.
  void set_has_arg_types();
  // One option's value fields.
  void _generate_option_arg(std::ostream &stream, unsigned indent, const quillet_option &option);
  // One counter line per key of `registry`, in key order.
  template <class Registry>
  void generate_counters(const Registry &registry, const std::string &kind, std::ostream &stream,
                         unsigned indent);
  // Writes a generated file; 0, or 1 when it could not be written completely.
  int write_file(const std::string &path, void (CmdlineParserCreator::*write)(std::ostream &));
  void write_header(std::ostream &stream);
  void write_accepted_values(std::ostream &stream, bool definition);

  std::string parser_name;  // the function name made an identifier
  std::string file_name;    // --file-name as given, directory part included
  std::string struct_name;
  std::string header_file_name;
  std::string c_file_name;
  std::string output_dir;
  std::string header_output_dir;
  std::string src_output_dir;
  std::string command_line;
  maybe_text unamed_opts;  // none when non-option arguments are not collected
  std::string show_required;
  bool long_help;
  bool no_handle_help;
  bool no_help;
  bool no_handle_version;
  bool no_version;
  bool no_handle_error;
  bool strict_hidden;
  bool conf_parser;
  bool string_parser;
  bool gen_version;
  bool gen_strdup;
  std::optional<mode_option_map> mode_options;
};

#endif
