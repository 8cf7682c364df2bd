/*
 * Derives the C form of a command name and judges whether a new name can join the commands a
 * description already has. The checks go from the name alone to comparisons with the existing
 * commands, and the first that fails supplies the message.
 */
#include "model/commands.h"

#include "model/c_names.h"
#include "model/c_names_check.h"
#include "model/option_facts.h"
#include "text/names.h"

std::string command_c_name(const std::string &name) { return variable_name(name); }

std::string command_name_problem(const description &desc, const std::string &name) {
  if (name.empty()) return "empty command name";
  if (name[0] == '-')
    return "command name " + quoted_text(name) + " starts with '-', as an option does";
  const std::string c_name = command_c_name(name);
  if (!is_c_identifier(c_name))
    return "command name " + quoted_text(name) +
           " is not a C identifier once '-' and '.' become '_'";
  // Catches names that differ as words but not in upper case: "add-user" and "Add.User" both
  // become ADD_USER.
  const std::string upper = to_upper(c_name);
  if (upper == "NONE")
    return "command name " + quoted_text(name) + " is reserved: its enumerator means no command";
  for (const command_entry &command : desc.commands) {
    if (command.name == name) return "command redefined " + quoted_text(name);
    if (to_upper(command_c_name(command.name)) == upper)
      return "command name " + quoted_text(name) + " gives the same C names as command " +
             quoted_text(command.name) + " (line " + std::to_string(command.line) + ")";
  }
  return std::string();
}

// The result points into desc.commands, so adding a command can invalidate it.
const command_entry *find_command(const description &desc, const std::string &name) {
  for (const command_entry &command : desc.commands)
    if (command.name == name) return &command;
  return nullptr;
}
