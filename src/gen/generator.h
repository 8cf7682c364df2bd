// The generator: turns a finished description and the generator's options
// into the generated header and source.  It owns the two file templates,
// fills their fields and binds their callback holes to the fillers of the
// option-dependent pieces; everything a template reads is decided before
// it renders.
#ifndef QUILLET_GEN_GENERATOR_H
#define QUILLET_GEN_GENERATOR_H

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gen/commands.h"
#include "gen/context.h"
#include "gen/features.h"
#include "gen/help_arrays.h"
#include "gen/options.h"
#include "model/description.h"
#include "model/internal_error.h"
#include "report/diagnostics.h"
#include "skels/header/header.h"
#include "skels/source/c_source.h"
#include "text/usage_text.h"

// The parser of one description, and, for a program with commands, the
// parsers of its commands, which the program's files hold after its own.
class CmdlineParserCreator {
 public:
  // Reads the description as it is after finalisation; it must outlive the
  // generator and stay unchanged.
  CmdlineParserCreator(const description &desc, const generator_options &options);
  // A command's parser, made by the program's: its names are made from the
  // program's and the command's name, it shares the program's functions,
  // and its usage names the program and the command.
  CmdlineParserCreator(const CmdlineParserCreator &program, const command_entry &command);
  CmdlineParserCreator(const CmdlineParserCreator &) = delete;
  CmdlineParserCreator &operator=(const CmdlineParserCreator &) = delete;

  // The header and the source, together (write_output_files); 0 or 1.
  // Nothing is written when an output path is the input file or both are
  // one file.  Every problem is reported to `sink`.
  int generate(diagnostics &sink);
  // 1 without writing anything when there is no option at all.
  int generate_header_file(diagnostics &sink);
  int generate_source(diagnostics &sink);

  // The whole text of each file.
  std::string header_text() const;
  std::string source_text() const;

  // Texts for the generated strings and for the help preview: C string
  // contents, wrapped.
  std::string generate_purpose() const;
  std::string generate_description() const;
  std::string generate_versiontext() const;
  std::vector<std::string> generate_help_option_list(bool show_hidden, bool show_details) const;
  std::string generate_usage_string() const;
  help_line usage_help_line() const;
  help_line purpose_line() const;
  std::string generate_getopt_string() const;

  // Mode name -> the options of that mode.
  const mode_option_map &getModeOptMap() const { return mode_options_; }

  const std::string &get_header_file_name() const { return header_file_name_; }
  const std::string &get_c_file_name() const { return c_file_name_; }
  // Where the files go: the file's own directory option, else --output-dir,
  // else the current directory.
  std::string header_output_path() const;
  std::string source_output_path() const;

  const features &get_features() const { return features_; }
  // The parsers of the commands, in the order of the commands.
  const std::vector<std::unique_ptr<CmdlineParserCreator>> &command_parsers() const {
    return commands_;
  }
  // This parser has a _required2: required options or groups, dependencies,
  // occurrence bounds, or (the program) a command with any of them.
  bool has_required_checks() const;
  // The lines of the three help views, computed once.
  const help_views &views() const { return help_views_; }
  const generator_options &options() const { return options_; }
  const generated_names &names() const { return names_; }
  const header_gen_class &header_template() const { return header_; }
  const c_source_gen_class &source_template() const { return source_; }

 private:
  void fill_header();
  void fill_source();
  // Stores through update_arg (this parser, or one of its commands').
  bool uses_update_arg_anywhere() const;
  // Collects operands (this parser, or one of its commands').
  bool collects_operands_anywhere() const;
  // No output path is the input file, and the two are not one file; each
  // conflict is reported to `sink`.
  bool output_paths_sound(diagnostics &sink) const;

  const description &desc_;
  // Of a command's parser: the program's parser and the command; null for
  // the program's own.
  const CmdlineParserCreator *program_ = nullptr;
  const command_entry *command_ = nullptr;
  const generator_options options_;
  const features features_;
  // What the functions every parser of the file shares are written for:
  // the whole file's features in the program's parser, none in a
  // command's, which writes none of them (its own code reads the file's
  // through ctx_.file_feat).
  const features file_features_;
  const generated_names names_;
  const gen_context ctx_;
  // The context of the fillers of those shared functions.
  const gen_context file_ctx_;
  const mode_option_map mode_options_;
  const std::string header_file_name_;
  const std::string c_file_name_;
  help_views help_views_;
  std::vector<std::unique_ptr<CmdlineParserCreator>> commands_;
  command_parts command_parts_;
  header_gen_class header_;
  c_source_gen_class source_;
};

#endif
