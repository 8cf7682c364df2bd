#include "gen/generator.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "skels/source/exit_failure.h"
#include "gen/fileutils.h"
#include "model/globals.h"
#include "text/names.h"
#include "model/validation.h"

void internal_error(const char *file, int line) {
  std::fprintf(stderr, "quillet: bug found in %s:%d!!\n", unit_name(file), line);
  std::abort();
}

namespace {

// Calls `test` on every option in list order, stopping early at an empty
// entry; true as soon as `test` is.
template <class Test>
bool any_option(Test test) {
  for (const auto &option : quillet_options) {
    if (!option) break;
    if (test(*option)) return true;
  }
  return false;
}

std::string quoted_or(const maybe_text &text, const char *fallback) {
  return text ? "\"" + *text + "\"" : fallback;
}

std::string in_directory(const std::string &directory, const std::string &name) {
  return directory.empty() ? name : directory + "/" + name;
}

}  // namespace

CmdlineParserCreator::CmdlineParserCreator(
    const std::string &function_name, const std::string &structure_name,
    const maybe_text &unamed_options, const std::string &file_name_in,
    const std::string &header_ext, const std::string &source_ext, bool long_help_in,
    bool no_handle_help_in, bool no_help_in, bool no_handle_version_in, bool no_version_in,
    bool no_handle_error_in, bool strict_hidden_in, bool conf_parser_in, bool string_parser_in,
    bool gen_version_in, bool include_getopt_in, bool no_options_in,
    const std::string &command_line_in, const std::string &output_dir_in,
    const std::string &header_output_dir_in, const std::string &src_output_dir_in,
    const std::string &show_required_in)
    : parser_name(canonize_names(function_name)),
      file_name(file_name_in),
      struct_name(structure_name),
      header_file_name(create_filename(file_name_in, header_ext)),
      c_file_name(create_filename(file_name_in, source_ext)),
      output_dir(output_dir_in),
      header_output_dir(header_output_dir_in),
      src_output_dir(src_output_dir_in),
      command_line(command_line_in),
      unamed_opts(unamed_options),
      show_required(show_required_in),
      long_help(long_help_in),
      no_handle_help(no_handle_help_in),
      no_help(no_help_in),
      no_handle_version(no_handle_version_in),
      no_version(no_version_in),
      no_handle_error(no_handle_error_in),
      strict_hidden(strict_hidden_in),
      conf_parser(conf_parser_in),
      string_parser(string_parser_in),
      gen_version(gen_version_in),
      gen_strdup(unamed_options || conf_parser_in || string_parser_in ||
                 !quillet_options.empty()) {
  const std::string tool_version_text =
      gen_version ? std::string("version ") + QUILLET_VERSION : std::string();
  const std::string upper_parser = to_upper(parser_name);

  // The source template.
  c_source_gen_class &source = *this;
  source.struct_name = struct_name;
  source.parser_name = parser_name;
  source.file_name = file_name;
  source.header_extension = header_ext;
  source.command_line = command_line;
  source.tool_version = tool_version_text;
  source.package_macro_name = upper_parser + "_PACKAGE";
  source.version_macro_name = upper_parser + "_VERSION";
  {
    exit_failure_gen_class exit_failure;
    exit_failure.handle_error = !no_handle_error;
    exit_failure.parser_name = parser_name;
    std::ostringstream rendered;
    exit_failure.generate_exit_failure(rendered, 0);
    source.final_return = rendered.str();
  }
  source.has_values = has_values();
  source.has_required_checks = has_required() || has_dependencies() || has_multiple_options();
  source.has_cmd_list = conf_parser || string_parser;
  source.conf_parser = conf_parser;
  source.string_parser = string_parser;
  source.include_getopt = include_getopt_in;
  source.gen_strdup = gen_strdup;
  source.handle_unnamed = unamed_opts.has_value();
  source.has_details = has_options_with_details(strict_hidden);
  source.has_hidden = !strict_hidden && has_hidden_options();
  source.has_modes = has_options_with_mode();
  source.has_typed_options = has_options_with_type();
  source.multiple_options = has_multiple_options();
  source.multiple_all_string = has_multiple_options_all_string();
  source.multiple_string = has_multiple_options_string();
  source.multiple_with_default = has_multiple_options_with_default();
  source.multiple_with_type = has_multiple_options_with_type();
  source.no_options = no_options_in && !no_handle_help && !no_handle_version;
  source.no_package = !quillet_package.has_value();
  source.purpose = generate_purpose();
  source.description = generate_description();
  source.version_text = generate_versiontext();

  // The header template.
  header_gen_class &header = *this;
  header.struct_name = struct_name;
  header.parser_name = parser_name;
  header.file_base = strip_path(file_name);
  header.header_extension = header_ext;
  header.guard_name = canonize_names(to_upper(header.file_base));
  header.tool_version = tool_version_text;
  header.package_macro_name = source.package_macro_name;
  header.package_value = quoted_or(quillet_package, "PACKAGE");
  header.version_macro_name = source.version_macro_name;
  header.version_value = quoted_or(quillet_version, "VERSION");
  header.conf_parser = conf_parser;
  header.string_parser = string_parser;
  header.has_details = source.has_details;
  header.has_hidden = source.has_hidden;

  set_has_arg_types();
}

void CmdlineParserCreator::set_has_arg_types() {
  c_source_gen_class &source = *this;
  bool *const flags[ARG_TYPE_COUNT] = {
      nullptr,
      &source.has_arg_flag,
      &source.has_arg_string,
      &source.has_arg_int,
      &source.has_arg_short,
      &source.has_arg_long,
      &source.has_arg_float,
      &source.has_arg_double,
      &source.has_arg_longdouble,
      &source.has_arg_longlong,
      &source.has_arg_enum,
  };
  for (bool *flag : flags)
    if (flag) *flag = false;
  for (const auto &option : quillet_options) {
    if (!option) break;
    if (!is_valid_arg_type(option->arg_type)) QUILLET_INTERNAL_ERROR();
    if (bool *flag = flags[option->arg_type]) *flag = true;
  }
}

// Feature predicates.

bool CmdlineParserCreator::has_values() {
  return any_option([](const quillet_option &o) {
    return o.accepted_values && !o.accepted_values->empty();
  });
}

bool CmdlineParserCreator::has_multiple_options() {
  return any_option([](const quillet_option &o) { return o.multiple; });
}

bool CmdlineParserCreator::has_multiple_options_with_type() {
  return any_option([](const quillet_option &o) { return o.multiple && o.arg_type != ARG_NO; });
}

bool CmdlineParserCreator::has_multiple_options_with_default() {
  return any_option([](const quillet_option &o) { return o.multiple && o.has_default; });
}

bool CmdlineParserCreator::has_multiple_options_string() {
  return any_option(
      [](const quillet_option &o) { return o.multiple && o.arg_type == ARG_STRING; });
}

bool CmdlineParserCreator::has_multiple_options_all_string() {
  if (!has_multiple_options()) return false;
  return !any_option([](const quillet_option &o) {
    return o.multiple && o.arg_type != ARG_STRING && o.arg_type != ARG_NO;
  });
}

bool CmdlineParserCreator::has_options_with_type() {
  return any_option(
      [](const quillet_option &o) { return o.arg_type != ARG_NO && o.arg_type != ARG_FLAG; });
}

bool CmdlineParserCreator::has_options_with_mode() {
  return any_option([](const quillet_option &o) { return o.mode_name.has_value(); });
}

bool CmdlineParserCreator::has_required() {
  if (any_option([](const quillet_option &o) { return o.required != 0; })) return true;
  for (const auto &group : quillet_groups)
    if (group.second.required) return true;
  return false;
}

bool CmdlineParserCreator::has_dependencies() {
  return any_option([](const quillet_option &o) { return o.depends_on.has_value(); });
}

// Output files.

std::string CmdlineParserCreator::header_output_path() const {
  return in_directory(header_output_dir.empty() ? output_dir : header_output_dir,
                      header_file_name);
}

std::string CmdlineParserCreator::source_output_path() const {
  return in_directory(src_output_dir.empty() ? output_dir : src_output_dir, c_file_name);
}

int CmdlineParserCreator::generate() {
  int result = generate_header_file();
  if (result != 0) return result;
  return generate_source();
}

int CmdlineParserCreator::write_file(const std::string &path,
                                     void (CmdlineParserCreator::*write)(std::ostream &)) {
  auto stream = open_fstream(path);
  (this->*write)(*stream);
  stream->close();
  if (stream->fail()) {
    // A full disk or a failing device must not pass for a generated file.
    std::fprintf(stderr, "Error writing %s\n", path.c_str());
    return 1;
  }
  return 0;
}

void CmdlineParserCreator::write_header(std::ostream &stream) { generate_header(stream, 0); }

int CmdlineParserCreator::generate_header_file() {
  if (quillet_options.empty()) {
    std::fprintf(stderr, "quillet: none option given\n");
    return 1;
  }
  return write_file(header_output_path(), &CmdlineParserCreator::write_header);
}

int CmdlineParserCreator::generate_source() {
  usage_text = generate_usage_string();
  optstring = generate_getopt_string();
  // The source's own text is still to come: until then nothing is written
  // and no file is created.
  return 0;
}

// The short-option string comes with the option-handling fragments.
std::string CmdlineParserCreator::generate_getopt_string() { return std::string(); }

// Source callbacks whose fragments come with the storage, option-handling and
// constraint-check pieces of the source; until then they write nothing.
void CmdlineParserCreator::generate_check_modes(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_clear_arg(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_custom_getopt(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_file_save_loop(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_free(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_given_init(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_handle_dependencies(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_handle_group(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_handle_no_short_option(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_handle_option(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_handle_required(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_init_args_info(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_list_def(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_list_free(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_long_option_struct(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_multiple_fill_array(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_reset_groups(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_update_multiple_given(std::ostream &, unsigned) {}
