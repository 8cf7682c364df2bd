#include "gen/name_check.h"

#include "gen/fileutils.h"
#include "gen/literal_length_check.h"
#include "model/c_literals_check.h"
#include "model/c_names.h"
#include "model/c_names_check.h"
#include "model/option_facts.h"
#include "text/names.h"

namespace {

c_name_origin tool_origin(const char *option) {
  c_name_origin origin;
  origin.kind = c_name_origin::tool;
  origin.label = option;
  return origin;
}

std::string not_identifier(const char *option, const char *what, const std::string &name) {
  return std::string("quillet: ") + option + " gives the " + what + " '" + shown_text(name) +
         "', which is not a C identifier";
}

}  // namespace

std::string include_guard_name(const std::string &file_base) {
  std::string guard = to_upper(file_base);
  for (char &c : guard) {
    const bool fits =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!fits) c = '_';
  }
  if (guard.empty()) return "QUILLET";
  if (guard[0] >= '0' && guard[0] <= '9') guard = "QUILLET_" + guard;
  return guard;
}

bool check_tool_names(const description &desc, const generator_options &options,
                      std::vector<std::string> &problems) {
  const c_name_origin func = tool_origin("--func-name");
  const c_name_origin structure = tool_origin("--arg-struct-name");
  const c_name_origin file = tool_origin("--file-name");
  bool sound = true;

  const description_c_names description_names(desc);
  c_name_table table;
  add_generated_code_names(table);
  description_names.add_to(table);

  const std::string parser = canonize_names(options.function_name);
  if (!is_c_identifier(parser)) {
    problems.push_back(not_identifier("--func-name", "function name", parser));
    sound = false;
  } else {
    table.add(parser, c_scope::file, "function name", func);
    const char *const functions[] = {"2",
                                     "_ext",
                                     "_dump",
                                     "_file_save",
                                     "_print_help",
                                     "_print_full_help",
                                     "_print_detailed_help",
                                     "_print_version",
                                     "_params_init",
                                     "_params_create",
                                     "_init",
                                     "_free",
                                     "_required",
                                     "_required2",
                                     "_internal",
                                     "_release"};
    for (const char *suffix : functions)
      table.add(parser + suffix, c_scope::file, "function", func);
    if (options.conf_parser) {
      table.add(parser + "_configfile", c_scope::file, "function", func);
      table.add(parser + "_config_file", c_scope::file, "function", func);
      table.add("_" + parser + "_configfile", c_scope::file, "function", func);
    }
    if (options.string_parser) {
      for (const char *suffix : {"_string", "_string2", "_string_ext", "_create_argv"})
        table.add(parser + suffix, c_scope::file, "function", func);
    }
    table.add(parser + "_arg_type", c_scope::file, "type name", func);
    table.add(parser + "_arg_type", c_scope::tag, "type name", func);
    table.add(parser + "_params", c_scope::tag, "parameter structure", func);
    const std::string upper = to_upper(parser);
    for (const char *suffix : {"_PACKAGE", "_PACKAGE_NAME", "_VERSION"})
      table.add(upper + suffix, c_scope::macro, "macro", func);
    for (const auto &option : desc.options) {
      if (!has_accepted_values(*option)) continue;
      const c_name_origin *origin = description_names.origin_of(*option);
      if (!origin) continue;
      const std::string var =
          option->var_name ? *option->var_name : variable_name(*option->long_name);
      table.add(parser + "_" + var + "_values", c_scope::file, "accepted-value array", *origin,
                true);
    }
  }

  const std::string &struct_name = options.struct_name;
  if (!is_c_identifier(struct_name)) {
    problems.push_back(not_identifier("--arg-struct-name", "structure name", struct_name));
    sound = false;
  } else {
    table.add(struct_name, c_scope::tag, "structure name", structure);
    // C++ forbids a member named like its class.
    table.add(struct_name, c_scope::member, "structure name", structure);
    for (const char *suffix : {"_purpose", "_usage", "_versiontext", "_description", "_help",
                               "_full_help", "_detailed_help"})
      table.add(struct_name + suffix, c_scope::file, "string variable", structure);
  }

  table.add(include_guard_name(strip_path(options.file_name)) + "_H", c_scope::macro,
            "include guard", file);

  return table.report_collisions(problems, true) && sound;
}

bool check_include_name(const generator_options &options, std::vector<std::string> &problems) {
  const std::string header = create_filename(options.file_name, options.header_extension);
  if (header.find_first_of("\"\n\r") == std::string::npos) return true;
  problems.push_back("quillet: --file-name and --header-extension give the header name " +
                     quoted_text(header) +
                     ", which the source cannot #include: a double quote or a line break "
                     "cannot stand in it");
  return false;
}

bool check_generation_inputs(const description &desc, const generator_options &options,
                             std::vector<std::string> &problems, const help_views *views) {
  c_literal_sources sources;
  sources.package_is_raw = options.set_package.has_value();
  sources.version_is_raw = options.set_version.has_value();
  bool sound = check_c_names(desc, problems);
  sound = check_c_literals(desc, problems, sources) && sound;
  sound = check_tool_names(desc, options, problems) && sound;
  sound = check_include_name(options, problems) && sound;
  const help_views computed = views ? help_views() : compute_help_views(desc, options);
  sound = check_literal_lengths(desc, options, views ? *views : computed, problems) && sound;
  return sound;
}

bool generation_inputs_sound(const description &desc, const generator_options &options,
                             std::FILE *report, const help_views *views) {
  std::vector<std::string> problems;
  const bool sound = check_generation_inputs(desc, options, problems, views);
  for (const std::string &problem : problems) std::fprintf(report, "%s\n", problem.c_str());
  return sound;
}
