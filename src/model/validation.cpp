// Validation of option records as the description reader delivers them, and
// the messages of result codes.
#include "model/validation.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <unordered_set>
#include <utility>

#include "model/definitions.h"
#include "model/option_facts.h"

namespace {

// A report at an option's definition: its file, its line and the message.
void report_at(diagnostics &sink, const quillet_option &option, const char *message) {
  // The file goes in as a pointer because it is null for standard input and for the automatic
  // options.
  sink.report(sink.place(option.def_file.get(), option.def_line) + message);
}

// Looks up the group and copies its description.
check_code attach_group(const description &desc, quillet_option &option) {
  // Callers test that group_name is present before calling; the dereference relies on it.
  auto group = desc.groups.find(*option.group_name);
  if (group == desc.groups.end()) return check_group_undefined;
  option.group_desc = group->second.desc;
  return check_ok;
}

// Looks up the mode and copies its description.
check_code attach_mode(const description &desc, quillet_option &option) {
  auto mode = desc.modes.find(*option.mode_name);
  if (mode == desc.modes.end()) return check_mode_undefined;
  option.mode_desc = mode->second.desc;
  return check_ok;
}

// A flag takes nothing but its on/off state, and its required state is fixed.
bool flag_properties_valid(const quillet_option &option) {
  return !option.default_value && !option.multiple && !option.arg_optional &&
         !option.type_label && !has_accepted_values(option) &&
         !option.required_explicit;
}

// The default must suit the type and, with accepted values, be one of them.
check_code check_default(const quillet_option &option) {
  // No default is always acceptable. One that is present must pass the numeric test first and
  // then, if the option lists values, be found among them.
  if (!option.default_value) return check_ok;
  if (!check_numeric_validity(*option.default_value, option.arg_type))
    return check_invalid_default;
  if (has_accepted_values(option) &&
      !option.accepted_values->contains(*option.default_value))
    return check_invalid_default;
  return check_ok;
}

// The first failing step decides the code returned. The steps change both the record and the
// description as they go, so after a failure the record may be partly filled in and the pending
// text already taken.
check_code check_option_steps(description &desc, const model_settings &settings,
                       quillet_option &option, bool is_group_option, bool is_mode_option) {
  // The steps below dereference the long name, so its absence ends the check here.
  if (!option.long_name || !option.description) return check_inconsistent;
  if (option.long_name->empty()) return check_empty_long_name;

  // The args text is parsed only after the whole description, so a
  // "--no-help" or "--no-version" in it is looked for as plain text.
  const bool help_redefinable =
      settings.no_help || string_contains(desc.args, "--no-help");
  const bool version_redefinable =
      settings.no_version || string_contains(desc.args, "--no-version");
  if (*option.long_name == "help" && !help_redefinable) return check_help_redefined;
  if (*option.long_name == "version" && !version_redefinable) return check_version_redefined;

  option.section = desc.current_section;
  option.section_desc = desc.current_section_desc;

  // Moving from an optional leaves it engaged, so the pending text is reset explicitly afterwards;
  // otherwise the next option could be taken to have a text before it as well.
  option.text_before = std::move(desc.pending_text);
  quillet_set_text(desc, std::nullopt);

  if (option.group_name) {
    if (!is_group_option) return check_group_on_plain_option;
    // A group member is not required by itself. Marking the state as explicit keeps
    // set_default_required_prop from turning it back to required later.
    option.required = false;
    option.required_explicit = true;
    // This form of test relies on check_ok being zero: any other code enters the branch and is
    // returned.
    if (check_code code = attach_group(desc, option)) return code;
  } else if (is_group_option) {
    return check_group_missing;
  }

  if (option.mode_name) {
    if (!is_mode_option) return check_mode_on_plain_option;
    if (check_code code = attach_mode(desc, option)) return code;
  } else if (is_mode_option) {
    return check_mode_missing;
  }

  // Reached with both names only when the caller passed both is_group_option and is_mode_option as
  // true; with one of them false, a step above has already returned.
  if (option.group_name && option.mode_name) return check_inconsistent;

  if (option.arg_type == ARG_FLAG) {
    if (!option.flag_default) return check_flag_state_missing;
    // This has to come before required_explicit is set below, since flag_properties_valid refuses
    // a record where it is already true.
    if (!flag_properties_valid(option)) return check_invalid_for_kind;
    option.required = false;
    option.required_explicit = true;
  } else if (option.flag_default) {
    return check_invalid_for_kind;
  }

  if (option.arg_type == ARG_ENUM && !has_accepted_values(option))
    return check_enum_without_values;
  // Accepted values imply an argument, so an option that lists values without stating a type
  // becomes a string option. The enum test above does not interfere, as it concerns ARG_ENUM
  // alone.
  if (has_accepted_values(option) && option.arg_type == ARG_NO)
    option.arg_type = ARG_STRING;

  // The type is settled by now: for an option with values and no stated type, the default is
  // judged as ARG_STRING, not as ARG_NO.
  if (check_code code = check_default(option)) return code;

  if (has_accepted_values(option) &&
      !check_values(*option.accepted_values, option.arg_type))
    return check_invalid_numeric;

  // The variable name is left absent here and derived later by canonize_var, so var_name_of gives
  // an empty text in between.
  option.var_name.reset();
  return check_ok;
}

}  // namespace

check_code quillet_check_option(description &desc, const model_settings &settings,
                                quillet_option &option, bool is_group_option,
                                bool is_mode_option) {
  // Running out of memory becomes an ordinary result code, which check_result can report at the
  // option's line; other exceptions pass through.
  try {
    return check_option_steps(desc, settings, option, is_group_option, is_mode_option);
  } catch (const std::bad_alloc &) {
    return check_out_of_memory;
  }
}

namespace {

// Messages of the codes that need no part of the record.  An inconsistent
// record, and any value no operation should produce, are internal faults.
const char *fixed_message(check_code code) {
  switch (code) {
    case check_out_of_memory: return "not enough memory";
    case check_group_undefined: return "group undefined";
    case check_invalid_default: return "invalid default value";
    case check_invalid_for_kind: return "invalid specification for this kind of option";
    case check_flag_state_missing: return "you must specify the default flag status";
    case check_group_on_plain_option: return "group specification for a non group option";
    case check_group_missing: return "missing group specification";
    case check_invalid_numeric: return "invalid numeric value";
    case check_enum_without_values:
      return "enum type can only be specified for options with values";
    case check_mode_undefined: return "mode undefined";
    case check_mode_on_plain_option:
      return "mode specification for an option not belonging to a mode";
    case check_mode_missing: return "missing mode specification";
    case check_help_redefined:
      return "if you want to redefine --help, please use option --no-help";
    case check_version_redefined:
      return "if you want to redefine --version, please use option "
             "--no-version";
    case check_empty_long_name: return "empty long option name";
    // The two name clash codes would end up here too, but check_result handles them itself because
    // their messages quote the option's name.
    default: return "bug found!!";
  }
}

}  // namespace

check_code check_result(check_code code, const quillet_option &option, diagnostics &sink) {
  if (code == check_ok) return code;
  if (code != check_long_name_taken && code != check_short_name_taken) {
    report_at(sink, option, fixed_message(code));
    return code;
  }
  // Building the quoted message may itself run out of memory; the fixed text is reported then,
  // while the code returned is still that of the clash. For a long name "verbose" the message
  // reads: long option redefined 'verbose'.
  try {
    std::string message =
        code == check_long_name_taken
            ? "long option redefined '" + option.long_name.value_or("") + "'"
            : std::string("short option redefined '") + option.short_name + "'";
    report_at(sink, option, message.c_str());
  } catch (const std::bad_alloc &) {
    report_at(sink, option, fixed_message(check_out_of_memory));
  }
  return code;
}

bool check_dependencies(const description &desc, diagnostics &sink) {
  bool sound = true;
  try {
    // One pass to collect the names, one to test every dependency.
    std::unordered_set<std::string> long_names;
    // Names are collected before any dependency is tested, so an option may depend on one that
    // stands later in the list.
    for (const auto &option : desc.options)
      if (option->long_name) long_names.insert(*option->long_name);
    for (const auto &option : desc.options) {
      if (!option->depends_on) continue;
      // Tested before the lookup, because the option's own name is in the set and would be found
      // there. An option without a long name never matches, since depends_on is known to be
      // present.
      if (option->depends_on == option->long_name) {
        report_at(sink, *option, "option depends on itself");
        // The loop goes on after a fault, so one run reports the faults of all options.
        sound = false;
      } else if (long_names.count(*option->depends_on) == 0) {
        report_at(sink, *option, "option depends on undefined option");
        sound = false;
      }
    }
  } catch (const std::bad_alloc &) {
    sink.report("quillet: not enough memory");
    return false;
  }
  return sound;
}

void set_default_required_prop(quillet_option &option, const model_settings &settings) {
  // Keeps what the description states, and also the false that check_option_steps fixes for flags
  // and group options.
  if (option.required_explicit) return;
  option.required = !settings.default_optional;
}

void set_default_required_properties(description &desc, const model_settings &settings) {
  for (auto &option : desc.options) set_default_required_prop(*option, settings);
}

void canonize_var(quillet_option &option) {
  // Without a long name there is nothing to derive from, and a variable name left from earlier is
  // dropped.
  if (!option.long_name) {
    option.var_name.reset();
    return;
  }
  // Derived afresh from the long name on each call, so repeating the call is harmless: "dry-run"
  // gives "dry_run" both times.
  option.var_name = variable_name(*option.long_name);
}

void canonize_vars(description &desc) {
  try {
    for (auto &option : desc.options) canonize_var(*option);
  } catch (const std::bad_alloc &) {
    std::fputs("quillet: not enough memory to canonize vars\n", stdout);
    // abort need not flush the stdio buffers, so the message could be lost without this.
    std::fflush(stdout);
    std::abort();
  }
}

bool has_hidden_options(const description &desc) {
  for (const auto &option : desc.options)
    if (option->hidden) return true;
  return false;
}

bool has_options_with_details(const description &desc, bool strict_hidden) {
  // A hidden option's details count only while strict_hidden is off. If the sole option with
  // details is hidden, the result is true without strict_hidden and false with it.
  for (const auto &option : desc.options)
    if (option->details && (!option->hidden || !strict_hidden)) return true;
  return false;
}

bool string_contains(const maybe_text &text, const std::string &pattern) {
  // An absent text contains nothing, not even an empty pattern, whereas a present text, even an
  // empty one, contains the empty pattern.
  return text && text->find(pattern) != std::string::npos;
}
