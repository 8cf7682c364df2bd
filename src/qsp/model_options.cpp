#include "qsp/model_options.h"

#include <cstdio>
#include <vector>

#include "gen/output_file.h"
#include "tool/load_description.h"

int load_for_command(const char *path, const model_options &options, description &desc,
                     quillet_args_info &tool) {
  // quillet's own words for the options, so that they mean exactly what
  // they mean to quillet.
  std::vector<std::string> words{"qsp"};
  if (options.no_help) words.push_back("--no-help");
  if (options.no_version) words.push_back("--no-version");
  if (options.strict_hidden) words.push_back("--strict-hidden");
  if (options.default_optional) words.push_back("--default-optional");
  if (options.show_required) words.push_back(std::string("--show-required=") + options.show_required);
  if (options.unamed_opts) words.push_back(std::string("--unamed-opts=") + options.unamed_opts);
  if (std::string(path) != "-") {
    words.push_back("--input");
    words.push_back(path);
  }
  std::vector<char *> argv;
  for (std::string &word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);

  if (cmdline_parser(static_cast<int>(words.size()), argv.data(), &tool) != 0) return 1;
  stderr_diagnostics sink;
  return load_description(tool, desc, sink);
}

int write_command_output(const model_options &options, const std::string &text) {
  if (options.output) return write_output_file(options.output, text);
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    std::fputs("qsp: error writing the output\n", stderr);
    return 1;
  }
  return 0;
}

bool output_spares_input(const char *command, const model_options &options,
                         const std::string &input) {
  if (!options.output || input == "-" || !same_file(options.output, input)) return true;
  std::fprintf(stderr, "%s: the output %s would replace the input file %s\n", command,
               options.output, input.c_str());
  return false;
}

std::string operands_word(const quillet_args_info &tool) {
  return tool.unamed_opts_given && tool.unamed_opts_arg ? tool.unamed_opts_arg : "";
}
