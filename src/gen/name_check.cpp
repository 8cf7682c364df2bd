/*
 * Checks, before anything is generated, that the names and texts of a description and the tool's
 * options can stand in C code. check_generation_inputs runs the checks in turn and joins their
 * verdicts, so one run reports problems of several kinds. The name checks fill a table with the
 * names of the generated code, of the description and those made from patterns, then ask it for
 * collisions. The program's own parser is tested first, then each command's parser alone, and last
 * the names that all parsers of the file share; each stage needs the one before it to be sound.
 */
#include "gen/name_check.h"

#include <deque>
#include <vector>

#include "gen/fileutils.h"
#include "gen/literal_length_check.h"
#include "model/c_literals_check.h"
#include "model/c_names.h"
#include "model/c_names_check.h"
#include "gen/unit_names.h"
#include "model/commands.h"
#include "model/option_facts.h"
#include "skels/code_names.h"
#include "text/names.h"

namespace {

// Line and place keep their defaults, since the name comes from a tool option and no statement of
// the description can be pointed at.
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

// Which parser of the file a name check is about.
enum class unit_kind { program, command };

// Decides by parser kind and options alone. A command never gets the config file or string parser,
// even when the options ask for them, and the names that depend on commands belong to a program
// that has some. Any other condition counts as written.
bool unit_writes(const made_name &made, unit_kind unit, const description &desc,
                 const generator_options &options) {
  switch (made.when) {
    case name_condition::conf_parser: return unit == unit_kind::program && options.conf_parser;
    case name_condition::string_parser:
      return unit == unit_kind::program && options.string_parser;
    case name_condition::program_parser: return unit == unit_kind::program;
    case name_condition::command_parser: return unit == unit_kind::command;
    case name_condition::with_commands:
    case name_condition::per_command:
      return unit == unit_kind::program && !desc.commands.empty();
    default: return true;
  }
}

// Only names in these scopes can clash between two parsers of one file, so the pass across parsers
// compares no others.
bool is_shared_scope(c_scope scope) {
  return scope == c_scope::file || scope == c_scope::tag || scope == c_scope::macro;
}

// The names made from the parser's names (`parts`) that the parser writes,
// each from the origin that gives its parts; with `shared_only`, those of
// the scopes every parser of the file sees.
void add_made_names(c_name_table &table, const description &desc,
                    const generator_options &options, unit_kind unit, name_parts parts,
                    const description_c_names &description_names,
                    const std::vector<const c_name_origin *> &origins, bool shared_only,
                    bool parser_sound = true, bool structure_sound = true) {
  // The order of `origins` is fixed: function name, structure name, file name, then one entry per
  // command from index 3. A command's parser passes just the first three, which is enough because
  // unit_writes rejects per_command names for it.
  const c_name_origin &func = *origins[0], &structure = *origins[1], &file = *origins[2];
  for (const made_name &made : tool_made_names()) {
    if (!unit_writes(made, unit, desc, options)) continue;
    if (shared_only && !is_shared_scope(made.scope)) continue;
    const bool by_parser = uses_part(made.pattern, "parser") || uses_part(made.pattern, "PARSER");
    const bool by_structure = uses_part(made.pattern, "struct");
    // A part that is no identifier has been reported already; names built from it are left out so
    // that they cause no follow-up messages.
    if ((by_parser && !parser_sound) || (by_structure && !structure_sound)) continue;
    // A pattern with both parts is charged to the parser name, and one with neither to the file
    // name.
    const c_name_origin &origin = by_parser ? func : by_structure ? structure : file;
    if (made.when != name_condition::per_command) {
      table.add(make_name(made.pattern, parts), made.scope, made.role, origin);
      continue;
    }
    for (std::size_t i = 0; i < desc.commands.size(); ++i) {
      // `parts` is a by-value copy, so setting the command fields here leaves the caller's parts
      // alone. The second command, i = 1, takes its origin from origins[4].
      parts.command = command_c_name(desc.commands[i].name);
      parts.command_upper = to_upper(parts.command);
      table.add(make_name(made.pattern, parts), made.scope, made.role, *origins[3 + i], true);
    }
  }
  // An option's names made with the parser name are the option's, and
  // depend on --func-name (and a command's name).
  if (!parser_sound) return;
  for (const auto &option : desc.options) {
    const c_name_origin *origin = description_names.origin_of(*option);
    if (!origin) continue;
    // An explicit variable name wins over the one derived from the long name.
    parts.var = option->var_name ? *option->var_name : variable_name(*option->long_name);
    for (const made_name &made : option_made_names()) {
      if (!uses_part(made.pattern, "parser") || !option_has(*option, made.when)) continue;
      if (shared_only && !is_shared_scope(made.scope)) continue;
      table.add(make_name(made.pattern, parts), made.scope, made.role, *origin, true);
    }
  }
}

// Messages about a command's names point at its entry in the program's description, not into the
// command's own description.
c_name_origin command_origin(const description &program, const command_entry &command,
                             const diagnostics &sink) {
  c_name_origin origin;
  origin.kind = c_name_origin::statement;
  origin.label = "command " + quoted_text(command.name);
  origin.line = command.line;
  origin.place = description_place(program, command.line, sink);
  return origin;
}

// With parser `cli`, structure `args` and a command whose C name is `add`, this gives `cli_add`,
// `CLI_ADD`, `args_add` and the scope `add_`. The include guard is kept from the program, as the
// parsers share one file.
name_parts command_parts_of(const name_parts &program, const command_entry &command) {
  name_parts parts = program;
  const std::string name = command_c_name(command.name);
  parts.parser = program.parser + "_" + name;
  parts.parser_upper = to_upper(parts.parser);
  parts.structure = program.structure + "_" + name;
  parts.scope = name + "_";
  return parts;
}

// The names of each command's parser, in the file its program's parser
// shares with it: first within the command (its description's names and
// those made from its parser's names), then, when each parser is sound,
// the names every parser of the file sees, across all of them.
// `program_names` are the program's description's names, `made_origins`
// the origins of the program's made names: the three tool options', then
// one per command.
bool check_command_names(const description &desc, const generator_options &options,
                         const name_parts &program_parts,
                         const description_c_names &program_names,
                         const std::vector<const c_name_origin *> &made_origins,
                         diagnostics &sink) {
  if (desc.commands.empty()) return true;
  // The second pass reads these again by command index, so each command must append its entry
  // before any `continue` can skip the rest of the loop body.
  std::deque<description_c_names> command_names;
  bool sound = true;
  for (std::size_t i = 0; i < desc.commands.size(); ++i) {
    const command_entry &command = desc.commands[i];
    const name_parts parts = command_parts_of(program_parts, command);
    command_names.emplace_back(command.desc, sink, parts.scope);
    const description_c_names &names = command_names.back();
    // As check_c_names checks the program's description.
    names.report_problems(sink);
    c_name_table table;
    add_generated_code_names(table);
    names.add_to(table);
    // The command's own names are tested before the made names join the table; if they already
    // fail, the made names are not tried for this command.
    if (!table.report_collisions(sink, false) || !names.sound()) {
      sound = false;
      continue;
    }
    const c_name_origin *by_command = made_origins[3 + i];
    add_made_names(table, command.desc, options, unit_kind::command, parts, names,
                   {by_command, by_command, by_command}, false);
    // The call stands left of `&&` so that a command is still checked and reported after an
    // earlier one has failed.
    sound = table.report_collisions(sink, true) && sound;
  }
  if (!sound) return false;

  // Across the parsers: the program's and each command's shared names.
  c_name_table table;
  program_names.add_shared_to(table);
  // With shared_only set, names local to one parser stay out; otherwise two parsers using the same
  // local name would count as a clash.
  add_made_names(table, desc, options, unit_kind::program, program_parts, program_names,
                 made_origins, true);
  for (std::size_t i = 0; i < desc.commands.size(); ++i) {
    const command_entry &command = desc.commands[i];
    const c_name_origin *by_command = made_origins[3 + i];
    command_names[i].add_shared_to(table);
    add_made_names(table, command.desc, options, unit_kind::command,
                   command_parts_of(program_parts, command), command_names[i],
                   {by_command, by_command, by_command}, true);
  }
  return table.report_collisions(sink, false);
}

}  // namespace

// Turns the file's base name into a macro name: `my-opts` gives `MY_OPTS`, `2cli` gives
// `QUILLET_2CLI`, and an empty name gives `QUILLET`.
std::string include_guard_name(const std::string &file_base) {
  std::string guard = to_upper(file_base);
  for (char &c : guard) {
    const bool fits =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!fits) c = '_';
  }
  if (guard.empty()) return "QUILLET";
  if (guard[0] >= '0' && guard[0] <= '9') guard = "QUILLET_" + guard;
  // C reserves identifiers that start with an underscore and a capital, hence the prefix. The test
  // follows the replacement loop because that loop can create the underscore: `-x` becomes `_X`,
  // then `QUILLET_X`.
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
  // The function name is canonized before it is tested, while the structure name is taken as
  // given. Both tests run, so two bad names are reported together.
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

  // made_origins keeps pointers to these elements. A deque leaves them in place on push_back,
  // where a growing vector would move them and leave the pointers dangling.
  std::deque<c_name_origin> origins;
  std::vector<const c_name_origin *> made_origins = {&func, &structure, &file};
  for (const command_entry &command : desc.commands) {
    origins.push_back(command_origin(desc, command, sink));
    made_origins.push_back(&origins.back());
  }
  add_made_names(table, desc, options, unit_kind::program, parts, description_names,
                 made_origins, false, parser_sound, structure_sound);
  // Collisions are reported even when a name was already found bad. Commands are checked only
  // after the program passes, because their names extend its parser and structure names.
  if (!table.report_collisions(sink, true) || !sound) return false;
  return check_command_names(desc, options, parts, description_names, made_origins, sink);
}

// Tests the finished header name, so a bad character is found whichever of the two options brought
// it in.
bool check_include_name(const generator_options &options, diagnostics &sink) {
  const std::string header = create_filename(options.file_name, options.header_extension);
  if (header.find_first_of("\"\n\r") == std::string::npos) return true;
  sink.report("quillet: --file-name and --header-extension give the header name " +
              quoted_text(header) +
              ", which the source cannot #include: a double quote or a line break "
              "cannot stand in it");
  return false;
}

// `views` may be null, and the views are then computed here; when given, they must have been made
// from the same description and options.
bool check_generation_inputs(const description &desc, const generator_options &options,
                             diagnostics &sink, const help_views *views) {
  c_literal_sources sources;
  // A package or version set by a tool option is raw text, while one from the description is
  // already written with C escapes.
  sources.package_is_raw = options.set_package.has_value();
  sources.version_is_raw = options.set_version.has_value();
  bool sound = check_c_names(desc, sink);
  // Each check stands left of `&& sound`, so it runs and reports even after an earlier one has
  // failed; swapping the operands would stop at the first failure.
  sound = check_c_literals(desc, sink, sources) && sound;
  sound = check_tool_names(desc, options, sink) && sound;
  sound = check_include_name(options, sink) && sound;
  const help_views computed = views ? help_views() : compute_help_views(desc, options);
  sound = check_literal_lengths(desc, options, views ? *views : computed, sink) && sound;
  // A command's parser works on a structure of its options: a command
  // left without any (--no-help takes its --help away) would make an
  // empty structure, which C does not have.
  for (const command_entry &command : desc.commands) {
    if (!command.desc.options.empty()) continue;
    sink.report(description_place(desc, command.line, sink) + "command " +
                quoted_text(command.name) + " has no option, so its structure would be empty");
    sound = false;
  }
  // A command's texts stand in literals of its own parser.
  for (const command_entry &command : desc.commands) {
    // A command's texts are measured under the options derived for its own parser, and its views
    // are computed here since `views` covers the program alone.
    const generator_options command_options = command_generator_options(options, command);
    sound = check_c_literals(command.desc, sink, sources) && sound;
    sound = check_literal_lengths(command.desc, command_options,
                                  compute_help_views(command.desc, command_options), sink) &&
            sound;
  }
  return sound;
}
