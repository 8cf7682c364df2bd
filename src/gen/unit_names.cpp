#include "gen/unit_names.h"

#include "model/commands.h"
#include "text/names.h"

generated_names program_names(const std::string &parser_name, const std::string &struct_name) {
  generated_names names;
  names.parser_name = parser_name;
  names.struct_name = struct_name;
  const std::string upper_parser = to_upper(names.parser_name);
  names.package_macro_name = upper_parser + "_PACKAGE";
  names.version_macro_name = upper_parser + "_VERSION";
  names.program_parser = parser_name;
  return names;
}

generated_names command_names(const generated_names &program, const command_entry &command) {
  const std::string name = command_c_name(command.name);
  generated_names names = program;
  names.parser_name = program.parser_name + "_" + name;
  names.struct_name = program.struct_name + "_" + name;
  names.helper_prefix = names.parser_name + "_";
  names.scope_prefix = name + "_";
  return names;
}

generator_options command_generator_options(const generator_options &program,
                                            const command_entry &command) {
  generator_options options = program;
  const std::string name = command_c_name(command.name);
  options.function_name = canonize_names(program.function_name) + "_" + name;
  options.struct_name = program.struct_name + "_" + name;
  options.conf_parser = false;
  options.string_parser = false;
  // An option "version" of a command is the command's own.
  options.no_version = true;
  return options;
}

std::string group_reset_name(const generated_names &names, const std::string &group) {
  return "reset_group_" + names.scope_prefix + canonize_name(group);
}

std::string command_member_name(const command_entry &command) {
  return command_c_name(command.name) + "_cmd";
}

std::string command_enumerator(const generated_names &program, const command_entry &command) {
  return to_upper(program.parser_name) + "_COMMAND_" + to_upper(command_c_name(command.name));
}

std::string no_command_enumerator(const generated_names &program) {
  return to_upper(program.parser_name) + "_COMMAND_NONE";
}
