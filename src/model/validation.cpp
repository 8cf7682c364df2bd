// Validation of option records as the description reader delivers them, the
// factory used for the automatic options, and the messages of result codes.
#include "model/validation.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <unordered_set>
#include <utility>

#include "model/definitions.h"
#include "model/option_facts.h"
#include "reader/yyerror.h"

namespace {

// Looks up the group and copies its description; 5 when it is not defined.
int attach_group(const description &desc, quillet_option &option) {
  auto group = desc.groups.find(*option.group_name);
  if (group == desc.groups.end()) return 5;
  option.group_desc = group->second.desc;
  return 0;
}

// Looks up the mode and copies its description; 14 when it is not defined.
int attach_mode(const description &desc, quillet_option &option) {
  auto mode = desc.modes.find(*option.mode_name);
  if (mode == desc.modes.end()) return 14;
  option.mode_desc = mode->second.desc;
  return 0;
}

// A flag takes nothing but its on/off state, and its required state is fixed.
bool flag_properties_valid(const quillet_option &option) {
  return !option.default_value && !option.multiple && !option.arg_optional &&
         !option.type_label && !has_accepted_values(option) &&
         !option.required_explicit;
}

// The default must suit the type and, with accepted values, be one of them:
// 0 or 6.
int check_default(const quillet_option &option) {
  if (!option.default_value) return 0;
  if (!check_numeric_validity(*option.default_value, option.arg_type))
    return 6;
  if (has_accepted_values(option) &&
      !option.accepted_values->contains(*option.default_value))
    return 6;
  return 0;
}

int check_option_steps(description &desc, const model_settings &settings,
                       quillet_option &option, bool is_group_option, bool is_mode_option) {
  if (!option.long_name || option.long_name->empty() || !option.description)
    return 4;

  // The args text is parsed only after the whole description, so a
  // "--no-help" or "--no-version" in it is looked for as plain text.
  const bool help_redefinable =
      settings.no_help || string_contains(desc.args, "--no-help");
  const bool version_redefinable =
      settings.no_version || string_contains(desc.args, "--no-version");
  if (*option.long_name == "help" && !help_redefinable) return 17;
  if (*option.long_name == "version" && !version_redefinable) return 18;

  option.section = desc.current_section;
  option.section_desc = desc.current_section_desc;

  option.text_before = std::move(desc.pending_text);
  quillet_set_text(desc, std::nullopt);

  if (option.group_name) {
    if (!is_group_option) return 10;
    option.required = 0;
    option.required_explicit = true;
    if (int code = attach_group(desc, option)) return code;
  } else if (is_group_option) {
    return 11;
  }

  if (option.mode_name) {
    if (!is_mode_option) return 15;
    if (int code = attach_mode(desc, option)) return code;
  } else if (is_mode_option) {
    return 16;
  }

  if (option.group_name && option.mode_name) return 4;

  if (option.arg_type == ARG_FLAG) {
    if (option.flag_default < 0) return 9;
    if (!flag_properties_valid(option)) return 8;
    option.required = 0;
    option.required_explicit = true;
  } else if (option.flag_default >= 0) {
    return 8;
  }

  if (option.arg_type == ARG_ENUM && !has_accepted_values(option)) return 13;
  if (has_accepted_values(option) && option.arg_type == ARG_NO)
    option.arg_type = ARG_STRING;

  option.has_default = option.default_value.has_value();
  if (int code = check_default(option)) return code;

  if (has_accepted_values(option) &&
      !check_values(*option.accepted_values, option.arg_type))
    return 12;

  option.var_name.reset();
  return 0;
}

int create_option_steps(const description &desc, quillet_option &option, char short_name,
                        int type,
                        int flag_state, int required,
                        const maybe_text &default_value,
                        const maybe_text &group_name,
                        const maybe_text &mode_name,
                        const maybe_text &type_label,
                        std::unique_ptr<AcceptedValues> accepted_values,
                        bool multiple, bool arg_optional) {
  option.required_explicit = true;
  option.short_name = short_name == '-' ? 0 : short_name;
  option.arg_type = type;
  option.flag_default = flag_state;
  option.required = required;
  option.multiple = multiple;
  option.arg_optional = arg_optional;
  option.type_label = type_label;

  option.section = desc.current_section;
  option.section_desc = desc.current_section_desc;

  if (group_name) {
    option.group_name = group_name;
    option.required = 0;
    if (int code = attach_group(desc, option)) return code;
  }
  if (mode_name) {
    option.mode_name = mode_name;
    if (int code = attach_mode(desc, option)) return code;
  }
  if (group_name && mode_name) return 4;

  option.accepted_values = std::move(accepted_values);
  if (has_accepted_values(option) && option.arg_type == ARG_NO)
    option.arg_type = ARG_STRING;

  if (default_value) {
    option.has_default = 1;
    option.default_value = default_value;
    if (int code = check_default(option)) return code;
  }

  if (has_accepted_values(option) &&
      !check_values(*option.accepted_values, option.arg_type))
    return 12;

  return 0;
}

}  // namespace

int quillet_check_option(description &desc, const model_settings &settings,
                         quillet_option &option, bool is_group_option, bool is_mode_option) {
  try {
    return check_option_steps(desc, settings, option, is_group_option, is_mode_option);
  } catch (const std::bad_alloc &) {
    return 1;
  }
}

int quillet_create_option(const description &desc, std::unique_ptr<quillet_option> &created,
                          const maybe_text &long_name, char short_name,
                          const maybe_text &description, int type,
                          int flag_state, int required,
                          const maybe_text &default_value,
                          const maybe_text &group_name,
                          const maybe_text &mode_name,
                          const maybe_text &type_label,
                          std::unique_ptr<AcceptedValues> accepted_values,
                          bool multiple, bool arg_optional) {
  created.reset();
  if (!long_name || long_name->empty() || !description) return 4;
  try {
    auto option = std::make_unique<quillet_option>();
    option->long_name = long_name;
    option->description = description;
    int code = create_option_steps(desc, *option, short_name, type, flag_state,
                                   required, default_value, group_name,
                                   mode_name, type_label,
                                   std::move(accepted_values), multiple,
                                   arg_optional);
    if (code == 0) created = std::move(option);
    return code;
  } catch (const std::bad_alloc &) {
    return 1;
  }
}

namespace {

// Messages of the codes that need no part of the record.  4, and any code
// no operation should produce, are internal faults.
const char *fixed_message(int code) {
  switch (code) {
    case 1: return "not enough memory";
    case 5: return "group undefined";
    case 6: return "invalid default value";
    case 8: return "invalid specification for this kind of option";
    case 9: return "you must specify the default flag status";
    case 10: return "group specification for a non group option";
    case 11: return "missing group specification";
    case 12: return "invalid numeric value";
    case 13: return "enum type can only be specified for options with values";
    case 14: return "mode undefined";
    case 15: return "mode specification for an option not belonging to a mode";
    case 16: return "missing mode specification";
    case 17:
      return "if you want to redefine --help, please use option --no-help";
    case 18:
      return "if you want to redefine --version, please use option "
             "--no-version";
    default: return "bug found!!";
  }
}

}  // namespace

int check_result(int code, const quillet_option &option, diagnostics &sink) {
  if (code == 0) return code;
  if (code != 2 && code != 3) {
    yyerror(sink, option, fixed_message(code));
    return code;
  }
  try {
    std::string message = code == 2 ? "long option redefined '" +
                                          option.long_name.value_or("") + "'"
                                    : std::string("short option redefined '") +
                                          option.short_name + "'";
    yyerror(sink, option, message.c_str());
  } catch (const std::bad_alloc &) {
    yyerror(sink, option, fixed_message(1));
  }
  return code;
}

bool check_dependencies(const description &desc, diagnostics &sink) {
  bool sound = true;
  try {
    // One pass to collect the names, one to test every dependency.
    std::unordered_set<std::string> long_names;
    for (const auto &option : desc.options)
      if (option->long_name) long_names.insert(*option->long_name);
    for (const auto &option : desc.options) {
      if (!option->depends_on) continue;
      if (option->depends_on == option->long_name) {
        yyerror(sink, *option, "option depends on itself");
        sound = false;
      } else if (long_names.count(*option->depends_on) == 0) {
        yyerror(sink, *option, "option depends on undefined option");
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
  if (option.required_explicit) return;
  option.required = settings.default_optional ? 0 : 1;
}

void set_default_required_properties(description &desc, const model_settings &settings) {
  for (auto &option : desc.options) set_default_required_prop(*option, settings);
}

void canonize_var(quillet_option &option) {
  if (!option.long_name) {
    option.var_name.reset();
    return;
  }
  option.var_name = variable_name(*option.long_name);
}

int canonize_vars(description &desc) {
  try {
    for (auto &option : desc.options) canonize_var(*option);
  } catch (const std::bad_alloc &) {
    std::fputs("quillet: not enough memory to canonize vars\n", stdout);
    std::fflush(stdout);
    std::abort();
  }
  return 0;
}

bool has_hidden_options(const description &desc) {
  for (const auto &option : desc.options)
    if (option->hidden) return true;
  return false;
}

bool has_options_with_details(const description &desc, bool strict_hidden) {
  for (const auto &option : desc.options)
    if (option->details && (!option->hidden || !strict_hidden)) return true;
  return false;
}

bool string_contains(const maybe_text &text, const std::string &pattern) {
  return text && text->find(pattern) != std::string::npos;
}
