#include "gen/name_check.h"

#include "gen/fileutils.h"
#include "gen/literal_length_check.h"
#include "model/c_literals_check.h"
#include "model/c_names.h"
#include "model/c_names_check.h"
#include "model/option_facts.h"
#include "skels/code_names.h"
#include "text/names.h"

namespace {

c_name_origin tool_origin(const char *option) {
  c_name_origin origin;
  origin.kind = c_name_origin::tool;
  origin.label = option;
  return origin;
}

std::string not_identifier(const char *option, const char *what, const std::string &name) {
  return std::string("quillet: ") + option + " gives the " + what + " '" + message_text(name) +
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
  if (guard[0] == '_') guard = "QUILLET" + guard;
  return guard;
}

bool check_tool_names(const description &desc, const generator_options &options,
                      diagnostics &sink) {
  const c_name_origin func = tool_origin("--func-name");
  const c_name_origin structure = tool_origin("--arg-struct-name");
  const c_name_origin file = tool_origin("--file-name");
  bool sound = true;

  // The description's own problems are check_c_names' to report.
  const description_c_names description_names(desc, sink);
  c_name_table table;
  add_generated_code_names(table);
  description_names.add_to(table);

  name_parts parts;
  parts.parser = canonize_names(options.function_name);
  parts.parser_upper = to_upper(parts.parser);
  parts.structure = options.struct_name;
  parts.guard = include_guard_name(strip_path(options.file_name));
  const bool parser_sound = is_c_identifier(parts.parser);
  if (!parser_sound) {
    sink.report(not_identifier("--func-name", "function name", parts.parser));
    sound = false;
  }
  const bool structure_sound = is_c_identifier(parts.structure);
  if (!structure_sound) {
    sink.report(not_identifier("--arg-struct-name", "structure name", parts.structure));
    sound = false;
  }

  for (const made_name &made : tool_made_names()) {
    if ((made.when == name_condition::conf_parser && !options.conf_parser) ||
        (made.when == name_condition::string_parser && !options.string_parser))
      continue;
    const bool by_parser = uses_part(made.pattern, "parser") || uses_part(made.pattern, "PARSER");
    const bool by_structure = uses_part(made.pattern, "struct");
    if ((by_parser && !parser_sound) || (by_structure && !structure_sound)) continue;
    const c_name_origin &origin = by_parser ? func : by_structure ? structure : file;
    table.add(make_name(made.pattern, parts), made.scope, made.role, origin);
  }
  // An option's names made with the parser name are the option's, and
  // depend on --func-name.
  if (parser_sound) {
    for (const auto &option : desc.options) {
      const c_name_origin *origin = description_names.origin_of(*option);
      if (!origin) continue;
      parts.var = option->var_name ? *option->var_name : variable_name(*option->long_name);
      for (const made_name &made : option_made_names()) {
        if (!uses_part(made.pattern, "parser") || !option_has(*option, made.when)) continue;
        table.add(make_name(made.pattern, parts), made.scope, made.role, *origin, true);
      }
    }
  }

  return table.report_collisions(sink, true) && sound;
}

bool check_include_name(const generator_options &options, diagnostics &sink) {
  const std::string header = create_filename(options.file_name, options.header_extension);
  if (header.find_first_of("\"\n\r") == std::string::npos) return true;
  sink.report("quillet: --file-name and --header-extension give the header name " +
              quoted_text(header) +
              ", which the source cannot #include: a double quote or a line break "
              "cannot stand in it");
  return false;
}

bool check_generation_inputs(const description &desc, const generator_options &options,
                             diagnostics &sink, const help_views *views) {
  c_literal_sources sources;
  sources.package_is_raw = options.set_package.has_value();
  sources.version_is_raw = options.set_version.has_value();
  bool sound = check_c_names(desc, sink);
  sound = check_c_literals(desc, sink, sources) && sound;
  sound = check_tool_names(desc, options, sink) && sound;
  sound = check_include_name(options, sink) && sound;
  const help_views computed = views ? help_views() : compute_help_views(desc, options);
  sound = check_literal_lengths(desc, options, views ? *views : computed, sink) && sound;
  return sound;
}
