/*
 * Works out which C identifiers a description's options, groups and modes give rise to, and
 * reports those that are malformed or clash. Constructing a description_c_names does the
 * gathering: unusable or repeated names become stored messages, the others become entries tied to
 * the statement that gave them. Nothing reaches the sink until report_problems is called, and
 * clashes between different statements or with fixed names are left to a c_name_table filled from
 * the entries. Entries and table share origins by pointer, so the gathering object has to outlive
 * any table it fills.
 */
#include "model/c_names_check.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "model/option_facts.h"
#include "model/value_range.h"
#include "skels/code_names.h"
#include "text/names.h"

namespace {

// `who` is inserted as it stands because callers pass a label whose name is already quoted; only
// `name` is quoted here.
std::string not_identifier(const std::string &who, const std::string &what,
                           const std::string &name) {
  return who + " gives the " + what + " " + quoted_text(name) + ", which is not a C identifier";
}

std::string line_note(int line) {
  return line > 0 ? " (line " + std::to_string(line) + ")" : std::string();
}

}  // namespace

// The conditions listed last do not depend on a single option, so asking about them is a
// programming error and throws. Callers have to filter such patterns out first, as check_options
// does for those using the parser name.
bool option_has(const quillet_option &option, name_condition when) {
  switch (when) {
    case name_condition::always: return true;
    case name_condition::typed_option: return is_typed(option);
    case name_condition::flag_option: return option.arg_type == ARG_FLAG;
    case name_condition::multiple_option: return option.multiple;
    case name_condition::grouped_multiple_option:
      return option.multiple && option.group_name.has_value();
    case name_condition::multiple_option_with_arg:
      return option.multiple && option.arg_type != ARG_NO;
    case name_condition::enum_option_with_values:
      return option.arg_type == ARG_ENUM && has_accepted_values(option);
    case name_condition::option_with_values: return has_accepted_values(option);
    case name_condition::option_with_tested_range: return range_needs_test(option);
    case name_condition::conf_parser:
    case name_condition::string_parser:
    case name_condition::group_with_members:
    case name_condition::program_parser:
    case name_condition::command_parser:
    case name_condition::with_commands:
    case name_condition::per_command: break;
  }
  throw std::logic_error("an option's name with a condition of the tool options or of groups");
}

std::string description_place(const description &desc, int line, const diagnostics &sink) {
  return sink.place(desc.input_name.get(), line);
}

std::string quoted_text(const std::string &text) { return "'" + message_text(text) + "'"; }

// Makes control characters visible so that a message stays on one line: byte 0x1B becomes the four
// characters \x1B. The loop variable is unsigned because a plain char may be signed, and bytes
// from 0x80 up would then compare below 0x20 and be escaped; as it is, UTF-8 text passes
// unchanged.
std::string message_text(const std::string &text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The order of the checks is the order of the stored problems: options, groups, modes. new_origin
// reads desc_ and places_, so both must be set before the first check runs.
description_c_names::description_c_names(const description &desc, const diagnostics &sink,
                                         const std::string &scope)
    : desc_(desc), places_(sink), scope_(scope) {
  check_options(desc);
  check_counters(desc, true);
  check_counters(desc, false);
}

// The address of the returned origin is kept in names_, option_origins_ and the local maps, so
// origins_ must not move its elements when it grows.
const c_name_origin &description_c_names::new_origin(const std::string &label, int line) {
  c_name_origin origin;
  origin.kind = c_name_origin::statement;
  origin.label = label;
  origin.line = line;
  origin.place = description_place(desc_, line, places_);
  origins_.push_back(origin);
  return origins_.back();
}

void description_c_names::check_options(const description &desc) {
  // The automatic options stand at the front of the list, and no statement
  // gave them a line.
  const std::size_t automatic =
      desc.options.size() > desc.defined_options ? desc.options.size() - desc.defined_options : 0;
  // Maps each accepted variable name to the first option that took it, so that a later one can
  // name it in its message.
  std::map<std::string, const c_name_origin *> variables;
  for (std::size_t index = 0; index < desc.options.size(); ++index) {
    const quillet_option &option = *desc.options[index];
    const std::string long_name = option.long_name ? *option.long_name : std::string();
    // With five options of which three are defined, `automatic` is 2, so indexes 0 and 1 get the
    // special label, provided they have no line.
    const std::string label =
        (index < automatic && option.def_line == 0 ? "the automatic option " : "option ") +
        quoted_text(long_name);
    const c_name_origin &origin = new_origin(label, option.def_line);
    // An option dropped here or by the two checks below enters no names, which keeps one mistake
    // from causing further collision messages.
    if (long_name.empty()) {
      problems_.push_back(origin.place + "empty long option name");
      continue;
    }
    // A variable name given explicitly wins over the one derived from the long name.
    const std::string var = option.var_name ? *option.var_name : variable_name(long_name);
    if (!is_c_identifier(var)) {
      problems_.push_back(origin.place + not_identifier(label, "variable name", var));
      continue;
    }
    auto earlier = variables.find(var);
    if (earlier != variables.end()) {
      problems_.push_back(origin.place + label + " gives the variable name " + quoted_text(var) +
                          ", which is also the variable name of " + earlier->second->label +
                          line_note(earlier->second->line));
      continue;
    }
    variables.emplace(var, &origin);
    // Keyed by the address of the option, so origin_of finds it only when given the same object,
    // not a copy.
    option_origins_.emplace(&option, &origin);

    for (const made_name &made : option_made_names()) {
      // Names made with the parser name are checked with the tool options.
      if (uses_part(made.pattern, "parser") || !option_has(option, made.when)) continue;
      name_parts parts;
      parts.var = var;
      parts.scope = scope_;
      names_.push_back({make_name(made.pattern, parts), made.scope, made.role, &origin});
    }
    if (!option_has(option, name_condition::enum_option_with_values)) continue;

    // Clashes among the enumerators of one option have to be found here, since c_name_table skips
    // pairs that share an origin. Clashes with other options are left to the table.
    std::map<std::string, std::string> enumerators;  // enumerator -> value
    for (const std::string &value : option.accepted_values->values()) {
      const std::string enumerator = from_value_to_enum(scope_ + var, value);
      if (!is_c_identifier(enumerator)) {
        problems_.push_back(origin.place +
                            not_identifier("enum value " + quoted_text(value) + " of " + label,
                                           "enumerator", enumerator));
        continue;
      }
      auto same = enumerators.find(enumerator);
      if (same == enumerators.end()) {
        enumerators.emplace(enumerator, value);
        // Only the first value that yields an enumerator enters it; a repeat is reported below,
        // worded by whether the value itself is the same or merely maps to the same enumerator.
        names_.push_back({enumerator, c_scope::file, "enumerator", &origin});
      } else if (same->second == value) {
        problems_.push_back(origin.place + label + " lists the enum value " + quoted_text(value) +
                            " twice");
      } else {
        problems_.push_back(origin.place + "enum values " + quoted_text(same->second) + " and " +
                            quoted_text(value) + " of " + label + " both give the enumerator " +
                            quoted_text(enumerator));
      }
    }
  }
}

// Handles groups or modes, one kind per call, by first copying them into a common form that can be
// sorted by line.
void description_c_names::check_counters(const description &desc, bool groups) {
  struct counter {
    std::string name;
    int line;
    bool has_member;
  };
  std::vector<counter> counters;
  if (groups) {
    for (const auto &group : desc.groups) {
      // Some names are made only for a group that at least one option belongs to, so membership is
      // settled here and tested when the patterns are expanded.
      bool has_member = std::any_of(desc.options.begin(), desc.options.end(), [&](const auto &o) {
        return o->group_name && *o->group_name == group.first;
      });
      counters.push_back({group.first, group.second.def_line, has_member});
    }
  } else {
    for (const auto &mode : desc.modes)
      counters.push_back({mode.first, mode.second.def_line, false});
  }
  // The later statement reports a clash; without lines, byte order decides.
  std::stable_sort(counters.begin(), counters.end(),
                   [](const counter &a, const counter &b) { return a.line < b.line; });

  const char *const kind = groups ? "group" : "mode";
  // Local to the call, so it compares groups with groups or modes with modes; a group meeting a
  // mode is left to the table.
  std::map<std::string, const c_name_origin *> seen;
  for (const counter &c : counters) {
    const std::string label = std::string(kind) + " " + quoted_text(c.name);
    const c_name_origin &origin = new_origin(label, c.line);
    // Different statement names can become equal once canonized, which is why uniqueness is tested
    // on `var` and not on `c.name`.
    const std::string var = canonize_name(c.name);
    if (!is_c_identifier(var)) {
      problems_.push_back(origin.place + not_identifier(label, "counter name", var));
      continue;
    }
    auto earlier = seen.find(var);
    if (earlier != seen.end()) {
      problems_.push_back(origin.place + label + " gives the counter name " + quoted_text(var) +
                          ", which is also the counter name of " + earlier->second->label +
                          line_note(earlier->second->line));
      continue;
    }
    seen.emplace(var, &origin);
    name_parts parts;
    (groups ? parts.group : parts.mode) = var;
    parts.scope = scope_;
    for (const made_name &made : groups ? group_made_names() : mode_made_names()) {
      if (made.when == name_condition::group_with_members && !c.has_member) continue;
      names_.push_back({make_name(made.pattern, parts), made.scope, made.role, &origin});
    }
  }
}

void description_c_names::add_to(c_name_table &table) const {
  for (const named &n : names_) table.add(n.name, n.scope, n.role, *n.origin);
}

// Leaves out names of narrower scopes, such as parse_local, which cannot meet names from outside
// their own function or structure.
void description_c_names::add_shared_to(c_name_table &table) const {
  for (const named &n : names_)
    if (n.scope == c_scope::file || n.scope == c_scope::tag || n.scope == c_scope::macro)
      table.add(n.name, n.scope, n.role, *n.origin);
}

// Null for an option whose variable name was refused, so callers must test the result.
const c_name_origin *description_c_names::origin_of(const quillet_option &option) const {
  auto found = option_origins_.find(&option);
  return found == option_origins_.end() ? nullptr : found->second;
}

void description_c_names::report_problems(diagnostics &sink) const {
  for (const std::string &problem : problems_) sink.report(problem);
}

// `names` is declared before `table` and thus destroyed after it, keeping the origins alive.
// Collisions are computed before the final test, so they are reported even when the names already
// had problems.
bool check_c_names(const description &desc, diagnostics &sink, const std::string &scope) {
  const description_c_names names(desc, sink, scope);
  names.report_problems(sink);
  c_name_table table;
  add_generated_code_names(table);
  names.add_to(table);
  const bool collisions_free = table.report_collisions(sink, false);
  return names.sound() && collisions_free;
}
