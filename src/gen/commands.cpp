/*
 * Writes the parts of a generated parser that deal with commands: their enumeration, struct
 * members, prototypes, initialisation, release, required checks, helpers and dispatch. Each public
 * function returns at once when the program has no commands, so such a program gets none of this
 * code. Otherwise it fills skeleton records from command_parts and writes them as lines at the
 * given indent. In these parts `parts.names` belongs to the whole program and `part.names` to one
 * command. Enumerators and members are named through the same helpers everywhere, which keeps
 * declarations and uses in step.
 */
#include "gen/commands.h"

#include <string>

#include "gen/errors.h"
#include "gen/unit_names.h"
#include "skels/source/commands.h"
#include "text/c_text.h"

// Kept as text because it is pasted into the generated dispatch code as an expression.
const char *const command_help_result = "-1";

namespace {

// Puts a single record through the same list and write_lines path as the functions that write
// several.
template <class Fragment>
void write_one(std::ostream &stream, unsigned indent, const Fragment &fragment) {
  skel::fragments lines;
  lines.add(fragment);
  lines.write_lines(stream, indent);
}

// A command's name as a program prints it: a literal's contents, and a
// comment's text.  Command names are words of letters, digits, "_", "-"
// and ".", which need no escape in either.
std::string command_word(const command_entry &command) { return literal_text(command.name); }

// The command is none, and each command's member is initialised (_init) or
// freed (release) by the command's function of that suffix.
void write_member_calls(std::ostream &stream, unsigned indent, const command_parts &parts,
                        const char *suffix) {
  if (parts.commands.empty()) return;
  skel::fragments lines;
  // The record for no command goes first, ahead of the calls for the commands' members.
  command_none_gen_class none;
  none.none_enumerator = no_command_enumerator(parts.names);
  lines.add(none);
  command_call_gen_class call;
  for (const command_part &part : parts.commands) {
    // The suffix is joined to the command's own parser name, not the program's: a parser named
    // add_parser is called as add_parser_init or add_parser_free.
    call.function = part.names.parser_name + suffix;
    call.member = command_member_name(*part.command);
    lines.add(call);
  }
  lines.write_lines(stream, indent);
}

}  // namespace

void generate_command_enum(std::ostream &stream, unsigned indent, const command_parts &parts) {
  if (parts.commands.empty()) return;
  command_enum_gen_class command_enum;
  command_enum.program_parser = parts.names.parser_name;
  command_enum.none_enumerator = no_command_enumerator(parts.names);
  // The separator stands before each name because the enumerator for no command precedes them; the
  // list therefore ends without a comma.
  for (const command_part &part : parts.commands)
    command_enum.enumerators += ",\n  " + command_enumerator(parts.names, *part.command);
  write_one(stream, indent, command_enum);
}

void generate_command_members(std::ostream &stream, unsigned indent,
                              const command_parts &parts) {
  if (parts.commands.empty()) return;
  command_members_gen_class members;
  members.program_parser = parts.names.parser_name;
  command_member_gen_class member;
  for (const command_part &part : parts.commands) {
    member.struct_name = part.names.struct_name;
    member.member = command_member_name(*part.command);
    // The name is escaped for a comment here, whereas the member itself uses the identifier from
    // command_member_name.
    member.name = comment_text(part.command->name);
    members.members.add(member);
  }
  write_one(stream, indent, members);
}

void generate_command_prototypes(std::ostream &stream, unsigned indent,
                                 const command_parts &parts) {
  if (parts.commands.empty()) return;
  skel::fragments lines;
  command_program_prototype_gen_class program;
  program.program_parser = parts.names.parser_name;
  // The program's own prototype is added once, before the loop adds a set for each command.
  lines.add(program);
  command_prototypes_gen_class prototypes;
  prototypes.program_parser = parts.names.parser_name;
  for (const command_part &part : parts.commands) {
    prototypes.parser_name = part.names.parser_name;
    prototypes.struct_name = part.names.struct_name;
    prototypes.has_required_checks = part.has_required_checks;
    lines.add(prototypes);
  }
  lines.write_lines(stream, indent);
}

void generate_command_init(std::ostream &stream, unsigned indent, const command_parts &parts) {
  write_member_calls(stream, indent, parts, "_init");
}

void generate_command_release(std::ostream &stream, unsigned indent,
                              const command_parts &parts) {
  write_member_calls(stream, indent, parts, "_free");
}

// Covers two separate demands: that a command is given at all, unless the program makes it
// optional, and that the chosen command's own required options are present. Either one is enough
// for the code to be written.
void generate_command_required(std::ostream &stream, unsigned indent,
                               const command_parts &parts) {
  if (parts.commands.empty()) return;
  command_required_gen_class required;
  required.command_required = !parts.program.command_optional;
  required.none_enumerator = no_command_enumerator(parts.names);
  required.feat = parts.feat;
  for (const command_part &part : parts.commands) {
    // The separator is added before all names but the first, so commands add and commit give "add,
    // commit".
    if (!required.command_list.empty()) required.command_list += ", ";
    const std::string word = command_word(*part.command);
    // Without translation the list becomes part of a printf format and needs that escaping too;
    // with translation it stays a plain literal.
    required.command_list += parts.feat.translated ? word : format_text(word);
  }
  command_required_case_gen_class one;
  for (const command_part &part : parts.commands) {
    // A command without required checks gets no case, so no call is written for it.
    if (!part.has_required_checks) continue;
    one.enumerator = command_enumerator(parts.names, *part.command);
    one.program_parser = parts.names.parser_name;
    one.name = command_word(*part.command);
    one.parser_name = part.names.parser_name;
    one.member = command_member_name(*part.command);
    required.cases.add(one);
  }
  // With an optional command and no cases there is nothing to check, and writing the record would
  // leave an empty shell.
  if (!required.command_required && required.cases.empty()) return;
  write_one(stream, indent, required);
}

void generate_command_helpers(std::ostream &stream, unsigned indent,
                              const command_parts &parts) {
  if (parts.commands.empty()) return;
  command_helpers_gen_class helpers;
  helpers.program_parser = parts.names.parser_name;
  // Each name is a quoted literal followed by a comma, the last one too: "add", "commit", and so
  // on.
  for (const command_part &part : parts.commands)
    helpers.names += "\"" + command_word(*part.command) + "\", ";
  // Detailed errors write the distance before every function that uses it.
  if (!parts.program.detailed_errors) helpers.distance.add(edit_distance_of(parts.program));
  write_one(stream, indent, helpers);
}

void generate_command_dispatch(std::ostream &stream, unsigned indent,
                               const command_parts &parts) {
  if (parts.commands.empty()) return;
  command_dispatch_gen_class dispatch;
  dispatch.feat = parts.feat;
  dispatch.program_parser = parts.names.parser_name;
  dispatch.help_returns = parts.help_returns;
  dispatch.help_result = command_help_result;
  command_branch_gen_class branch;
  // Marks the branch that opens the chain. It is cleared after the first add, so the later
  // branches can be written as continuations; clearing it earlier would leave the chain without a
  // start.
  branch.first = true;
  branch.program_parser = parts.names.parser_name;
  for (const command_part &part : parts.commands) {
    branch.name = command_word(*part.command);
    // The enumerator, parser and member must all come from the same command as the name, since a
    // match on the name selects the three together.
    branch.enumerator = command_enumerator(parts.names, *part.command);
    branch.parser_name = part.names.parser_name;
    branch.member = command_member_name(*part.command);
    dispatch.branches.add(branch);
    branch.first = false;
  }
  write_one(stream, indent, dispatch);
}
