#include "text/help_text.h"

#include <algorithm>
#include <sstream>

#include "model/option_facts.h"
#include "model/value_range.h"
#include "text/c_text.h"
#include "text/display_width.h"
#include "text/usage_text.h"
#include "text/wrap.h"

namespace {

std::string option_part(const quillet_option &option) {
  std::string part;
  if (option.short_name) {
    part += "  -";
    part += option.short_name;
    part += ", ";
  } else {
    part += "      ";
  }
  part += "--" + option.long_name.value_or("");
  if (is_typed(option)) {
    if (option.arg_optional) part += '[';
    // A type label is description text: a line break in it must not
    // break the help literal.
    part += '=' + line_breaks_escaped(argument_word(option));
    if (option.arg_optional) part += ']';
  }
  return part;
}

std::string wrapped(unsigned from_column, const std::string &text) {
  std::string result;
  wrap_cstr(result, from_column, 0, text);
  return result;
}

// A group or mode heading: "\n Group: name" and the indented description.
std::string heading(const char *kind, const std::string &name,
                    const std::string &desc) {
  std::string line = std::string("\\n ") + kind + ": " + name;
  if (!desc.empty()) line += "\\n  " + wrapped(2, desc);
  return line;
}

// The accepted values as the help line lists them: each between escaped
// quotes, separated by ", ".  The values stay as written; their bare quotes
// are escaped where the line is written into its literal.
std::string listed_values(const AcceptedValues &values) {
  std::string list;
  for (const std::string &value : values.values()) {
    if (!list.empty()) list += ", ";
    list += "\\\"" + value + "\\\"";
  }
  return list;
}

template <class Registry>
std::string registered_desc(const Registry &registry, const std::string &name,
                            const maybe_text &copy) {
  auto found = registry.find(name);
  if (found != registry.end()) return found->second.desc;
  return copy.value_or("");
}

// Pads the part before a help text (an option's part, "  name") to
// `desc_column`, where the text starts; a part of 32 columns or more, or
// one that reaches the column, puts the text on the next line, which starts
// at column 32 (then `desc_column`).
void pad_to_description(std::string &line, unsigned &desc_column) {
  const unsigned part_width = display_width(line);
  if (part_width < help_max_description_column && part_width < desc_column) {
    line.append(desc_column - part_width, ' ');
  } else {
    line += "\\n" + std::string(help_max_description_column, ' ');
    desc_column = help_max_description_column;
  }
}

// The column where the text after a name ("  name") starts at the least:
// two columns after it, as after an option's part.
unsigned name_column(const std::string &name) {
  return std::min(display_width(name) + 4, help_max_description_column);
}

// "  name" and its help text from `desc_column`, or from the next line
// after a name of 30 columns or more.
std::string named_help_line(const std::string &name, unsigned desc_column,
                            const std::string &help) {
  std::string line = "  " + name;
  pad_to_description(line, desc_column);
  std::ostringstream text;
  generate_help_desc_print(text, desc_column, help, std::nullopt, "", "", "");
  return line + text.str();
}

}  // namespace

std::string generate_wrapped_text(const maybe_text &text) {
  return text ? wrapped(0, *text) : std::string();
}

unsigned help_option_part_width(const quillet_option &option) {
  return display_width(option_part(option));
}

unsigned help_description_column(const option_list &options) {
  unsigned column = 0;
  for (const auto &option : options) column = std::max(column, help_option_part_width(*option) + 2);
  return std::min(column, help_max_description_column);
}

void generate_help_desc_print(std::ostream &stream, unsigned desc_column,
                              const std::string &description,
                              const maybe_text &default_text,
                              const std::string &values_text,
                              const std::string &range_text,
                              const std::string &required_mark,
                              const maybe_text &env_name) {
  std::string text = description;
  if (default_text || !values_text.empty() || !range_text.empty() || env_name) {
    std::string facts;
    if (!values_text.empty()) facts = "possible values=" + values_text;
    if (!range_text.empty()) facts += (facts.empty() ? "" : " ") + range_text;
    if (default_text) facts += (facts.empty() ? "" : " ") + ("default=" + *default_text);
    if (env_name) facts += (facts.empty() ? "" : " ") + ("env=" + *env_name);
    text += "  (" + facts + ')';
  }
  if (!required_mark.empty()) text += ' ' + required_mark;
  std::string result;
  wrap_cstr(result, desc_column, 2, text);
  stream << result;
}

std::string generate_help_option_line(const quillet_option &option,
                                      unsigned desc_column,
                                      const std::string &show_required) {
  std::string line = option_part(option);
  pad_to_description(line, desc_column);

  maybe_text default_text;
  if (option.arg_type == ARG_FLAG)
    default_text = option.flag_default.value_or(false) ? "on" : "off";
  else if (is_typed(option) && option.default_value)
    default_text = "`" + *option.default_value + "'";
  const std::string values =
      option.accepted_values ? listed_values(*option.accepted_values) : "";
  const std::string mark =
      option.required && !show_required.empty() ? show_required : "";

  std::ostringstream desc;
  generate_help_desc_print(desc, desc_column, option.description.value_or(""),
                           default_text, values, value_range_text(option), mark, option.env);
  return line + desc.str();
}

std::vector<std::string> generate_help_option_list(
    const option_list &options, const group_map &groups, const mode_map &modes,
    bool strict_hidden, const std::string &show_required, bool show_hidden,
    bool show_details, std::vector<help_line_origin> *origins) {
  if (strict_hidden)
    show_hidden = false;
  else if (show_details)
    show_hidden = true;

  const unsigned desc_column = help_description_column(options);
  std::vector<std::string> lines;
  maybe_text previous_section, previous_group, previous_mode;
  bool first = true;

  for (const auto &entry : options) {
    const quillet_option &option = *entry;
    const bool visible = !option.hidden || show_hidden;
    const auto add = [&](help_line_kind kind, std::string line) {
      lines.push_back(std::move(line));
      if (origins) origins->push_back({&option, kind});
    };

    if (option.section && option.section != previous_section &&
        (visible || option.text_before || option.text_after)) {
      previous_section = option.section;
      add(help_line_kind::section, (first ? "" : "\\n") + wrapped(0, *option.section + ":"));
      if (option.section_desc) add(help_line_kind::section, "  " + wrapped(2, *option.section_desc));
    }
    if (option.group_name && option.group_name != previous_group) {
      previous_group = option.group_name;
      add(help_line_kind::group,
          heading("Group", *option.group_name,
                  registered_desc(groups, *option.group_name, option.group_desc)));
    }
    if (option.mode_name && option.mode_name != previous_mode) {
      previous_mode = option.mode_name;
      add(help_line_kind::mode,
          heading("Mode", *option.mode_name,
                  registered_desc(modes, *option.mode_name, option.mode_desc)));
    }
    if (option.text_before) add(help_line_kind::text_before, wrapped(0, *option.text_before));
    if (visible) {
      first = false;
      add(help_line_kind::option, generate_help_option_line(option, desc_column, show_required));
      if (option.details && show_details)
        add(help_line_kind::details, "  " + wrapped(2, *option.details));
    }
    if (option.text_after) add(help_line_kind::text_after, wrapped(0, *option.text_after));
  }
  return lines;
}

std::vector<std::string> generate_command_help_lines(const description &desc) {
  std::vector<std::string> lines;
  if (desc.commands.empty()) return lines;
  // The help texts start where the options' do, further right when a
  // command name needs it, as an option's part would.
  unsigned desc_column = help_description_column(desc.options);
  for (const command_entry &command : desc.commands)
    desc_column = std::max(desc_column, name_column(command.name));
  lines.emplace_back();
  lines.emplace_back("Commands:");
  for (const command_entry &command : desc.commands)
    lines.push_back(named_help_line(command.name, desc_column, command.help));
  return lines;
}

std::vector<std::string> generate_operand_help_lines(const description &desc) {
  std::vector<std::string> lines;
  if (!desc.operands || !desc.operands->help) return lines;
  const operands_statement &operands = *desc.operands;
  std::string text = *operands.help;
  const std::string count = operand_count_text(operands);
  if (!count.empty()) text += "  (" + count + ")";
  const unsigned desc_column =
      std::max(help_description_column(desc.options), name_column(operands.word));
  lines.emplace_back();
  lines.emplace_back("Operands:");
  lines.push_back(named_help_line(operands.word, desc_column, text));
  return lines;
}

std::vector<std::string> generate_help_view(const description &desc, bool strict_hidden,
                                            const std::string &show_required, bool show_hidden,
                                            bool show_details) {
  std::vector<std::string> lines =
      generate_help_option_list(desc.options, desc.groups, desc.modes, strict_hidden,
                                show_required, show_hidden, show_details);
  for (const auto &block : {generate_operand_help_lines(desc), generate_command_help_lines(desc)})
    lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}
