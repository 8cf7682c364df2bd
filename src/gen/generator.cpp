/*
 * Turns a finished description and the tool's options into a C header and source. Construction
 * computes features and names, builds a nested generator for each command, then fills two
 * templates with values and with callbacks to the fillers of single pieces. The callbacks run only
 * when a template is written and read contexts kept in the object, so it must stay where it was
 * built. The program's templates write those of the commands inside themselves, so one pair of
 * files holds every parser. generate checks the paths, renders both texts in memory, checks their
 * literals and then writes.
 */
#include "gen/generator.h"

#include <sstream>

#include "gen/checks.h"
#include "gen/custom_getopt.h"
#include "gen/errors.h"
#include "gen/environment.h"
#include "gen/fileutils.h"
#include "gen/handling.h"
#include "gen/header_fragments.h"
#include "gen/input_parsers.h"
#include "gen/literal_length_check.h"
#include "gen/literal_scan.h"
#include "gen/name_check.h"
#include "gen/operands.h"
#include "gen/option_roles.h"
#include "gen/output_file.h"
#include "gen/ranges.h"
#include "gen/storage.h"
#include "gen/unit_names.h"
#include "gen/usage_settings.h"
#include "model/commands.h"
#include "text/c_text.h"
#include "text/help_text.h"
#include "text/names.h"

namespace {

// The package or version as a C string literal: the tool option's raw text
// when it was given, else the description's text; `fallback` without either.
std::string literal_or(const maybe_text &from_description, const maybe_text &from_tool,
                       const char *fallback) {
  // The tool's text is first turned into the contents it stands for as a C string and then escaped
  // again; the description's text is only escaped. The fallback goes out without quotes, so
  // PACKAGE reaches the generated code as an identifier and not as text.
  if (from_tool) return "\"" + literal_text(c_string_contents(*from_tool)) + "\"";
  if (from_description)
    return "\"" + literal_text(*from_description) + "\"";
  return fallback;
}

std::string in_directory(const std::string &directory, const std::string &name) {
  // An empty directory must not add the slash, which would turn "cmdline.h" into "/cmdline.h" in
  // the root directory.
  return directory.empty() ? name : directory + "/" + name;
}

generated_names derive_names(const generator_options &options) {
  return program_names(canonize_names(options.function_name), options.struct_name);
}

std::string tool_version_text(const generator_options &options) {
  return options.gen_version ? std::string("version ") + QUILLET_VERSION : std::string();
}

// Binds a callback hole to a filler that reads the generator's context.
template <class Filler>
skel::callback bind_filler(Filler filler, const gen_context &ctx) {
  // The filler is copied but the context is held by reference: it has to outlive the template that
  // stores the callback. The contexts passed here are members of the generator that owns the
  // template.
  return [filler, &ctx](std::ostream &stream, unsigned indent) { filler(stream, indent, ctx); };
}

}  // namespace

// Builds the program's generator. ctx_ carries the program's own features and points to those of
// the file, while file_ctx_ has the file's features as its own and needs no pointer. The commands'
// generators are built in the body, when the members they read from the program are initialized,
// and before the templates are filled, since fill_source asks the commands what they use.
CmdlineParserCreator::CmdlineParserCreator(const description &desc,
                                           const generator_options &options)
    : desc_(desc),
      options_(options),
      features_(compute_features(desc, options)),
      file_features_(compute_file_features(desc, options)),
      names_(derive_names(options)),
      ctx_{desc_, options_, features_, names_, &file_features_},
      file_ctx_{desc_, options_, file_features_, names_},
      mode_options_(build_mode_option_map(desc.options)),
      header_file_name_(create_filename(options.file_name, options.header_extension)),
      c_file_name_(create_filename(options.file_name, options.source_extension)),
      command_parts_{desc_, names_, features_, {}} {
  command_parts_.help_returns = options.no_handle_help;
  for (const command_entry &command : desc.commands) {
    // Held by pointer, so a command's generator keeps its address when the vector grows; its
    // contexts and callbacks refer to its own members.
    commands_.push_back(std::make_unique<CmdlineParserCreator>(*this, command));
    const CmdlineParserCreator &parser = *commands_.back();
    // The part keeps a pointer to the command's entry, so the description must outlive the
    // generator. has_required_checks can be asked here because the command's constructor has
    // finished.
    command_parts_.commands.push_back({&command, parser.names_, parser.has_required_checks()});
  }
  // Has to precede fill_source, which takes the sizes of the help arrays from these views.
  help_views_ = compute_help_views(ctx_);
  fill_header();
  fill_source();
}

// Builds the generator of one command inside the program's. Options and names are derived from the
// program's, and the file names are copied, as the command's text goes into the same files. Its
// own file_features_ stays at the defaults; what the whole file uses is reached through ctx_,
// which points to the program's set, so the program must outlive its commands.
CmdlineParserCreator::CmdlineParserCreator(const CmdlineParserCreator &program,
                                           const command_entry &command)
    : desc_(command.desc),
      program_(&program),
      command_(&command),
      options_(command_generator_options(program.options_, command)),
      features_(compute_command_features(program.desc_, command.desc, options_)),
      file_features_(),
      names_(command_names(program.names_, command)),
      ctx_{desc_, options_, features_, names_, &program.file_features_},
      file_ctx_{desc_, options_, file_features_, names_},
      mode_options_(build_mode_option_map(command.desc.options)),
      header_file_name_(program.header_file_name_),
      c_file_name_(program.c_file_name_),
      command_parts_{desc_, names_, features_, {}} {
  help_views_ = compute_help_views(ctx_);
  fill_header();
  fill_source();
}

// Tells whether update_arg must be written at all: the program writes it once, even when only a
// command's parser calls it.
bool CmdlineParserCreator::uses_update_arg_anywhere() const {
  if (uses_update_arg(ctx_)) return true;
  for (const auto &command : commands_)
    if (uses_update_arg(command->ctx_)) return true;
  return false;
}

bool CmdlineParserCreator::collects_operands_anywhere() const {
  if (collected_operands(desc_, options_)) return true;
  for (const auto &command : commands_)
    if (collected_operands(command->desc_, command->options_)) return true;
  return false;
}

// Decides whether this parser gets a check of what is required. A command that must be given is
// enough, and so is one command whose own parser has checks: a program with only plain options
// still gets one when a command has a required option. The commands' answers are read from
// command_parts_, which must therefore be filled before fill_source runs.
bool CmdlineParserCreator::has_required_checks() const {
  if (features_.has_required || features_.has_dependencies || features_.has_multiple_options ||
      counts_operands(desc_, options_))
    return true;
  if (!desc_.commands.empty() && !desc_.command_optional) return true;
  for (const command_part &part : command_parts_.commands)
    if (part.has_required_checks) return true;
  return false;
}

// Fills the header's template. Plain values are fixed now; the callbacks look at the commands and
// contexts when the header is written.
void CmdlineParserCreator::fill_header() {
  header_gen_class &h = header_;
  h.feat = features_;
  h.names = names_;
  // In the header the file base and extension stand only in its comment.
  const std::string file_base = strip_path(options_.file_name);
  h.file_base = comment_text(file_base);
  h.header_extension = comment_text(options_.header_extension);
  h.guard_name = include_guard_name(file_base);
  h.tool_version = tool_version_text(options_);
  h.package_value = literal_or(desc_.package, options_.set_package, "PACKAGE");
  h.version_value = literal_or(desc_.version, options_.set_version, "VERSION");
  h.conf_parser = options_.conf_parser;
  h.string_parser = options_.string_parser;
  h.handle_unnamed = collected_operands(desc_, options_).has_value();
  // Commands use this same template with the flag false, which marks their text as a part of the
  // program's header.
  h.program_unit = program_ == nullptr;
  h.command_units = [this](std::ostream &stream, unsigned indent) {
    // The commands' own header text comes first, then the enumeration of the commands, both at the
    // indent of the hole.
    for (const auto &command : commands_) command->header_template().write(stream, indent);
    ::generate_command_enum(stream, indent, command_parts_);
  };
  h.command_members = [this](std::ostream &stream, unsigned indent) {
    ::generate_command_members(stream, indent, command_parts_);
  };
  h.enum_types = bind_filler(::generate_enum_types, ctx_);
  h.option_arg = bind_filler(::generate_option_arg, ctx_);
  h.option_given = bind_filler(::generate_option_given, ctx_);
  h.group_counters = bind_filler(::generate_group_counters, ctx_);
  h.mode_counters = bind_filler(::generate_mode_counters, ctx_);
  h.option_values_decl = bind_filler(::generate_option_values_decl, ctx_);
}

// Fills the source's template: first the values, then the callbacks, in three tables according to
// what their fillers read. A new piece needs a row in the right one: the parser's own context, the
// file's context for shared functions, or the command parts.
void CmdlineParserCreator::fill_source() {
  c_source_gen_class &s = source_;
  s.feat = features_;
  s.names = names_;
  s.file_name = options_.file_name;
  s.header_extension = options_.header_extension;
  s.command_line = comment_text(options_.command_line);
  s.tool_version = tool_version_text(options_);
  s.final_return = final_return_text(ctx_);
  s.program_unit = program_ == nullptr;
  s.file_feat = file_features_;
  s.has_required_checks = has_required_checks();
  s.has_cmd_list = options_.conf_parser || options_.string_parser;
  s.conf_parser = options_.conf_parser;
  s.string_parser = options_.string_parser;
  s.include_getopt = options_.include_getopt;
  // The shared functions are the program's to write.
  s.has_update_arg = s.program_unit && uses_update_arg_anywhere();
  // The strdup helper is written only where something calls it: the
  // collected unnamed options, the extra parsers, and update_arg with the
  // texts it stores.
  s.gen_strdup = s.program_unit && (collects_operands_anywhere() || options_.conf_parser ||
                                    options_.string_parser || s.has_update_arg);
  s.handle_unnamed = collected_operands(desc_, options_).has_value();
  s.operands_counted = counts_operands(desc_, options_);
  // Only the program's parse reads the words of a configuration file.
  s.file_words = s.program_unit && options_.conf_parser && features_.detailed_errors;
  // A command takes package and translation domain from the program's description, as its own does
  // not decide them for the file.
  s.no_package = !(program_ ? program_->desc_ : desc_).package.has_value();
  const description &program_desc = program_ ? program_->desc_ : desc_;
  s.gettext_domain = literal_text(program_desc.gettext_domain.value_or(""));
  s.default_gettext_domain = s.gettext_domain.empty();
  // These texts are laid out first and escaped afterwards, so that the escapes do not count as
  // columns when lines are wrapped.
  s.purpose = literal_text(generate_purpose());
  s.description = literal_text(generate_description());
  s.version_text = literal_text(generate_versiontext());
  s.usage_text = literal_text(generate_usage_string());
  s.optstring = literal_text(generate_getopt_string());
  // Both sizes are computed from the same views that the help fillers print later, which keeps the
  // arrays and their entries in step.
  s.help_array_size = help_array_size(ctx_, help_views_);
  s.full_help_array_size = full_help_array_size(ctx_, help_views_);

  // The holes of the option-dependent pieces, each bound to its filler.
  using filler = void (*)(std::ostream &, unsigned, const gen_context &);
  static const std::pair<skel::callback c_source_gen_class::*, filler> fillers[] = {
      {&c_source_gen_class::option_values, ::generate_option_values},
      {&c_source_gen_class::given_init, ::generate_given_init},
      {&c_source_gen_class::clear_arg, ::generate_clear_arg},
      {&c_source_gen_class::init_args_info, ::generate_init_args_info},
      {&c_source_gen_class::free, ::generate_free},
      {&c_source_gen_class::list_def, ::generate_list_def},
      {&c_source_gen_class::list_free, ::generate_list_free},
      {&c_source_gen_class::multiple_fill_array, ::generate_multiple_fill_array},
      {&c_source_gen_class::update_multiple_given, ::generate_update_multiple_given},
      {&c_source_gen_class::string_defaults_check, ::generate_string_defaults_check},
      {&c_source_gen_class::file_save_loop, ::generate_file_save_loop},
      {&c_source_gen_class::long_option_struct, ::generate_long_option_struct},
      {&c_source_gen_class::handle_option, ::generate_handle_option},
      {&c_source_gen_class::handle_no_short_option, ::generate_handle_no_short_option},
      {&c_source_gen_class::handle_required, ::generate_handle_required},
      {&c_source_gen_class::handle_group, ::generate_handle_group},
      {&c_source_gen_class::reset_groups, ::generate_reset_groups},
      {&c_source_gen_class::check_modes, ::generate_check_modes},
      {&c_source_gen_class::handle_dependencies, ::generate_handle_dependencies},
      {&c_source_gen_class::conf_parser_functions, ::generate_config_file_parser},
      {&c_source_gen_class::string_parser_functions, ::generate_string_parser},
      {&c_source_gen_class::value_ranges, ::generate_value_ranges},
      {&c_source_gen_class::read_environment, ::generate_environment_step},
      {&c_source_gen_class::operands_check, ::generate_operands_check},
  };
  // Each row names a callback member of the template and its filler. Binding to ctx_ makes a
  // command's pieces follow the command's own options.
  for (const auto &entry : fillers) s.*entry.first = bind_filler(entry.second, ctx_);
  // The functions that every parser of the file shares, written for what
  // the whole file uses.
  static const std::pair<skel::callback c_source_gen_class::*, filler> shared_fillers[] = {
      {&c_source_gen_class::generic_list_support, ::generate_generic_list_support},
      {&c_source_gen_class::check_possible_values, ::generate_check_possible_values},
      {&c_source_gen_class::multiple_token_functions, ::generate_multiple_token_functions},
      {&c_source_gen_class::check_multiple_occurrences, ::generate_check_multiple_occurrences},
      {&c_source_gen_class::update_arg, ::generate_update_arg},
      {&c_source_gen_class::multiple_list_functions, ::generate_multiple_list_functions},
      {&c_source_gen_class::custom_getopt, ::generate_custom_getopt},
      {&c_source_gen_class::error_helpers, ::generate_error_helpers},
      {&c_source_gen_class::environment_functions, ::generate_environment_functions},
  };
  // Bound to file_ctx_ so that a shared function covers, for example, an argument type that only a
  // command uses.
  for (const auto &entry : shared_fillers)
    s.*entry.first = bind_filler(entry.second, file_ctx_);
  using command_filler = void (*)(std::ostream &, unsigned, const command_parts &);
  static const std::pair<skel::callback c_source_gen_class::*, command_filler> command_fillers[] = {
      {&c_source_gen_class::command_prototypes, ::generate_command_prototypes},
      {&c_source_gen_class::command_init, ::generate_command_init},
      {&c_source_gen_class::command_release, ::generate_command_release},
      {&c_source_gen_class::command_required, ::generate_command_required},
      {&c_source_gen_class::command_helpers, ::generate_command_helpers},
      {&c_source_gen_class::command_dispatch, ::generate_command_dispatch},
  };
  for (const auto &entry : command_fillers) {
    // Copied out of the row so that the callback can hold the function pointer by value; the
    // object itself is reached through `this` at writing time.
    const command_filler fill = entry.second;
    s.*entry.first = [this, fill](std::ostream &stream, unsigned indent) {
      fill(stream, indent, command_parts_);
    };
  }
  s.command_units = [this](std::ostream &stream, unsigned indent) {
    // Each command's source is rendered in place from its own template, with its own features and
    // names.
    for (const auto &command : commands_) command->source_template().write(stream, indent);
  };
  const help_views &views = help_views_;
  s.detailed_help_option_print = [&views](std::ostream &stream, unsigned indent) {
    ::generate_detailed_help_option_print(stream, indent, views);
  };
  s.full_help_option_print = [this](std::ostream &stream, unsigned indent) {
    ::generate_full_help_option_print(stream, indent, ctx_, help_views_);
  };
  s.help_option_print = [this](std::ostream &stream, unsigned indent) {
    ::generate_help_option_print(stream, indent, ctx_, help_views_);
  };
  s.help_layout = ::generate_help_layout;
  s.help_rows = [this](std::ostream &stream, unsigned indent) {
    // The order of the texts is part of the call: usage, purpose, description, version text. They
    // are built when the hole is written, from the same line functions that supply the separate
    // texts of the template.
    const std::vector<help_line> texts = {usage_help_line(), purpose_line(),
                                           wrapped_text_line(desc_.description_text),
                                           wrapped_text_line(desc_.versiontext)};
    ::generate_help_rows(stream, indent, ctx_, help_views_, texts, source_.no_package);
  };
}

// Texts.

help_line CmdlineParserCreator::purpose_line() const {
  // A command without a purpose statement is described by its help text.
  if (command_ && !desc_.purpose) return wrapped_text_line(command_->help);
  return wrapped_text_line(desc_.purpose);
}

// Lays out the line that help_rows also receives, so the separate purpose text and the help rows
// share one source.
std::string CmdlineParserCreator::generate_purpose() const { return laid_out(purpose_line()); }

std::string CmdlineParserCreator::generate_description() const {
  return generate_wrapped_text(desc_.description_text);
}

std::string CmdlineParserCreator::generate_versiontext() const {
  return generate_wrapped_text(desc_.versiontext);
}

std::vector<std::string> CmdlineParserCreator::generate_help_option_list(
    bool show_hidden, bool show_details) const {
  // The leading :: reaches the free function; without it the name would find this member, which
  // does not take these arguments. Strict hiding and the marking of required options come from the
  // tool's options, the other two choices from the caller.
  return ::generate_help_option_list(desc_.options, desc_.groups, desc_.modes,
                                     options_.strict_hidden, options_.show_required,
                                     show_hidden, show_details);
}

std::string CmdlineParserCreator::generate_usage_string() const {
  help_line line = usage_help_line();
  // Only the separate usage text drops the lead; the line passed to help_rows keeps it.
  line.lead.clear();
  return laid_out(line);
}

// A command's usage needs the program's description as well as its own entry, so its settings come
// from a different function; the options and modes listed are the command's own in that case.
help_line CmdlineParserCreator::usage_help_line() const {
  return usage_line(desc_.options, mode_options_,
                    command_ ? command_usage_settings(program_->desc_, options_, *command_)
                             : usage_settings_of(desc_, options_));
}

std::string CmdlineParserCreator::generate_getopt_string() const {
  return ::generate_getopt_string(ctx_);
}

// Output files.

std::string CmdlineParserCreator::header_output_path() const {
  // The header's own directory wins over the common one. With output_dir "out" and
  // header_output_dir "include", cmdline.h goes to include/cmdline.h while the source, without a
  // directory of its own, goes to out/cmdline.c. With neither set the bare name is used.
  return in_directory(
      options_.header_output_dir.empty() ? options_.output_dir : options_.header_output_dir,
      header_file_name_);
}

std::string CmdlineParserCreator::source_output_path() const {
  return in_directory(
      options_.src_output_dir.empty() ? options_.output_dir : options_.src_output_dir,
      c_file_name_);
}

// Writing the template runs its callbacks, so this is where the header's pieces are really
// generated. The result stays in memory, which lets generate check it before a file is touched.
std::string CmdlineParserCreator::header_text() const {
  std::ostringstream out;
  header_.write(out, 0);
  return out.str();
}

std::string CmdlineParserCreator::source_text() const {
  std::ostringstream out;
  source_.write(out, 0);
  return out.str();
}

// Compares the output paths with the input file and with each other, before anything is rendered.
// It does not stop at the first conflict: all are reported and the result is false if there was
// one.
bool CmdlineParserCreator::output_paths_sound(diagnostics &sink) const {
  const std::string header = header_output_path();
  const std::string source = source_output_path();
  bool sound = true;
  // A description without an input name has no file that could be overwritten, so only the
  // comparison of the two outputs remains.
  if (desc_.input_name) {
    for (const std::string *path : {&header, &source}) {
      if (!same_file(*path, *desc_.input_name)) continue;
      // Comparing the addresses tells which of the two paths the loop is at, and so which word the
      // message uses.
      sink.report(std::string("quillet: the ") + (path == &header ? "header " : "source ") +
                  path->c_str() + " would replace the input file");
      sound = false;
    }
  }
  if (same_file(header, source)) {
    sink.report(std::string("quillet: the header ") + header.c_str() + " and the source " +
                source.c_str() + " are one file");
    sound = false;
  }
  return sound;
}

// Returns 1 when a path or literal check fails, otherwise what the writer returns. The order
// matters: paths are checked before rendering, and both texts are complete and checked before the
// first file is written.
int CmdlineParserCreator::generate(diagnostics &sink) {
  if (!output_paths_sound(sink)) return 1;
  // Without any option nothing is rendered: the header's writer says so.
  if (desc_.options.empty()) return generate_header_file(sink);
  const std::string header = header_text();
  const std::string source = source_text();
  // Both files are measured before either is written.
  const bool header_sound = generated_literals_sound(header_output_path(), header, sink);
  // The source's check stands first in the condition so that it runs even when the header has
  // failed; with header_sound in front, the messages about the source would be skipped.
  if (!generated_literals_sound(source_output_path(), source, sink) || !header_sound) return 1;
  // Either both files are written or, when a failure comes before their
  // last step, neither: an old header never meets a new source.
  return write_output_files({{header_output_path(), header}, {source_output_path(), source}},
                            sink);
}

// Writes the header alone, so the promise of generate that both files or neither are written does
// not extend to it. A description without options ends with a message and 1 before anything is
// rendered.
int CmdlineParserCreator::generate_header_file(diagnostics &sink) {
  if (desc_.options.empty()) {
    sink.report("quillet: none option given");
    return 1;
  }
  return write_output_file(header_output_path(), header_text(), sink);
}

// Renders and writes the source alone; the comparison of paths and the check of literals are steps
// of generate and are not repeated here.
int CmdlineParserCreator::generate_source(diagnostics &sink) {
  return write_output_file(source_output_path(), source_text(), sink);
}
