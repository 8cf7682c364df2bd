/*
 * Builds help lines as pieces and, for callers that want text, runs them through laid_out, so both
 * forms come from the same builders. An option list is walked once, each option adding the
 * headings, free texts, option line and details that apply to it; the operand and command blocks
 * start their help texts no further left than the options do. The description column must be
 * settled before a line is built, because the padding of its first part and the wrapping of its
 * body use the same number. No state is kept between calls.
 */
#include "text/help_text.h"

#include <algorithm>
#include <utility>

#include "model/operands.h"
#include "model/option_facts.h"
#include "text/c_text.h"
#include "text/display_width.h"
#include "text/usage_text.h"

namespace {

// Six columns come before the "--" with or without a short name, so long names line up: "  -c,
// --count=N" above "      --count=N". For an optional argument the equals sign goes inside the
// brackets too, as "--count[=N]".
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

help_piece plain(std::string text) { return plain_piece(std::move(text)); }
help_piece translatable(std::string text) { return translatable_piece(std::move(text)); }

// A line of one wrapped text from `column`, after `lead`.
help_line text_line(std::vector<help_piece> lead, unsigned column, std::vector<help_piece> body) {
  help_line line;
  line.lead = std::move(lead);
  line.column = column;
  line.body = std::move(body);
  return line;
}

// A group or mode heading: "\n Group: name" and the indented description.
help_line heading(const char *kind, const std::string &name, const std::string &desc) {
  help_line line;
  line.lead = {plain("\\n "), translatable(kind), plain(": " + name)};
  if (!desc.empty()) {
    line.lead.push_back(plain("\\n  "));
    // Matches the two blanks written after the line break just above, as laid_out does not measure
    // the lead. Without a description the body stays empty and the heading is just its lead.
    line.column = 2;
    line.body = {translatable(desc)};
  }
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
  // A registered name wins even when its description is empty; the option's own copy is read only
  // when the name is missing from the registry. An absent copy gives an empty text, for which
  // heading writes no description.
  auto found = registry.find(name);
  if (found != registry.end()) return found->second.desc;
  return copy.value_or("");
}

// Pads the part before a help text (an option's part, "  name") to
// `desc_column`, where the text starts; a part of 32 columns or more, or
// one that reaches the column, puts the text on the next line, which starts
// at column 32 (then `desc_column`).
void pad_to_description(std::string &line, unsigned &desc_column) {
  // The width is taken before anything is appended, as the line break's escape would count as two
  // columns. With column 20, a part 15 wide gets 5 blanks and the column stays; a part 34 wide
  // gets a line break and 32 blanks, and the caller's column becomes 32.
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
  // Four is the two blanks before the name plus two after it: "add" gives 7, and a name of 28
  // columns or more gives the cap of 32.
  return std::min(display_width(name) + 4, help_max_description_column);
}

// One fact of the parenthesis after a help text: "default=`4'", "min=1".
using help_fact = std::vector<help_piece>;

// The body of a help line: the text, then "  (" and the facts separated by
// blanks and ")", then a blank and the required mark, as far as given.
std::vector<help_piece> description_body(const std::string &description,
                                         const std::vector<help_fact> &facts,
                                         const std::string &required_mark) {
  // Each fact brings its own pieces, so its label can be translated while its value stays put: min
  // 1 and max 5 come out as "text  (min=1 max=5)". Without facts no parentheses are written.
  std::vector<help_piece> body{translatable(description)};
  if (!facts.empty()) {
    body.push_back(plain("  ("));
    for (std::size_t i = 0; i < facts.size(); ++i) {
      if (i > 0) body.push_back(plain(" "));
      body.insert(body.end(), facts[i].begin(), facts[i].end());
    }
    body.push_back(plain(")"));
  }
  if (!required_mark.empty()) body.insert(body.end(), {plain(" "), translatable(required_mark)});
  return body;
}

// An option part or "  name", padded, and its body from the column.
help_line described_line(std::string part, unsigned desc_column, std::vector<help_piece> body) {
  // Padding comes first because it may move desc_column to 32, and the body must wrap from the
  // moved column. The column is a copy, so one overlong part does not shift the lines after it.
  pad_to_description(part, desc_column);
  help_line line = text_line({plain(std::move(part))}, desc_column, std::move(body));
  line.indent = 2;
  return line;
}

help_line option_line(const quillet_option &option, unsigned desc_column,
                      const std::string &show_required) {
  // The facts appear in the order in which they are pushed. A flag gets a default fact even when
  // none was set, as "default=off".
  std::vector<help_fact> facts;
  if (option.accepted_values)
    facts.push_back({translatable("possible values="),
                     plain(listed_values(*option.accepted_values))});
  if (option.min_value) facts.push_back({translatable("min="), plain(*option.min_value)});
  if (option.max_value) facts.push_back({translatable("max="), plain(*option.max_value)});
  // A flag's default is a value, as its environment variable takes it.
  if (option.arg_type == ARG_FLAG)
    facts.push_back({translatable("default="),
                     plain(option.flag_default.value_or(false) ? "on" : "off")});
  else if (is_typed(option) && option.default_value)
    facts.push_back({translatable("default="), plain("`" + *option.default_value + "'")});
  if (option.env) facts.push_back({translatable("env="), plain(*option.env)});
  const std::string mark = option.required && !show_required.empty() ? show_required : "";
  return described_line(option_part(option), desc_column,
                        description_body(option.description.value_or(""), facts, mark));
}

std::vector<help_line> option_list_lines(const option_list &options, const group_map &groups,
                                         const mode_map &modes, bool strict_hidden,
                                         const std::string &show_required, bool show_hidden,
                                         bool show_details,
                                         std::vector<help_line_origin> *origins) {
  // Strictness is tested first, so asking for details does not bring hidden options back; the
  // details of visible options are still shown.
  if (strict_hidden)
    show_hidden = false;
  else if (show_details)
    show_hidden = true;

  const unsigned desc_column = help_description_column(options);
  std::vector<help_line> lines;
  // Each holds the last heading written. An option without a section, group or mode leaves it
  // alone, so the heading is not repeated when the same name resumes after such options, but it is
  // when another name came between.
  maybe_text previous_section, previous_group, previous_mode;
  bool first = true;

  for (const auto &entry : options) {
    const quillet_option &option = *entry;
    const bool visible = !option.hidden || show_hidden;
    // Line and origin are pushed together, so the two vectors match by index if `origins` starts
    // out empty; nothing here clears it. An origin keeps the option's address and is good only
    // while that option lives.
    const auto add = [&](help_line_kind kind, help_line line) {
      lines.push_back(std::move(line));
      if (origins) origins->push_back({&option, kind});
    };

    // A hidden option with no free text does not open its section. previous_section then stays as
    // it was, so the next visible option of that section still gets the heading.
    if (option.section && option.section != previous_section &&
        (visible || option.text_before || option.text_after)) {
      previous_section = option.section;
      // The line break before a section is left out until an option line has been written, so the
      // list does not start with an empty line.
      add(help_line_kind::section,
          text_line(first ? std::vector<help_piece>{} : std::vector<help_piece>{plain("\\n")}, 0,
                    {translatable(*option.section), plain(":")}));
      if (option.section_desc)
        add(help_line_kind::section,
            text_line({plain("  ")}, 2, {translatable(*option.section_desc)}));
    }
    // Unlike a section's, this heading and the mode's do not depend on `visible`.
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
    // Free texts are written for hidden options too, which is why the section test above also
    // looks at them.
    if (option.text_before)
      add(help_line_kind::text_before, text_line({}, 0, {translatable(*option.text_before)}));
    if (visible) {
      first = false;
      add(help_line_kind::option, option_line(option, desc_column, show_required));
      if (option.details && show_details)
        add(help_line_kind::details, text_line({plain("  ")}, 2, {translatable(*option.details)}));
    }
    if (option.text_after)
      add(help_line_kind::text_after, text_line({}, 0, {translatable(*option.text_after)}));
  }
  return lines;
}

// An empty line and the heading of a block after the options.
std::vector<help_line> block_heading(const char *title) {
  return {help_line(), text_line({translatable(title)}, 0, {})};
}

std::vector<help_line> command_lines(const description &desc) {
  std::vector<help_line> lines;
  if (desc.commands.empty()) return lines;
  // The help texts start where the options' do, further right when a
  // command name needs it, as an option's part would.
  unsigned desc_column = help_description_column(desc.options);
  // Options starting at 20 and a longest command name of 18 columns give 22; both sides are capped
  // at 32, so the result is too.
  for (const command_entry &command : desc.commands)
    desc_column = std::max(desc_column, name_column(command.name));
  lines = block_heading("Commands:");
  for (const command_entry &command : desc.commands)
    lines.push_back(
        described_line("  " + command.name, desc_column, {translatable(command.help)}));
  return lines;
}

std::vector<help_line> operand_lines(const description &desc) {
  std::vector<help_line> lines;
  if (!desc.operands || !desc.operands->help) return lines;
  const operands_statement &operands = *desc.operands;
  std::vector<help_piece> body{translatable(*operands.help)};
  help_piece count;
  count.kind = help_piece::role::format;
  // The arguments go into the same piece as the format, so piece_text can fill them in and a
  // translation can replace the format alone. An empty format means there is no count to show.
  count.text = operand_count_format(operands, count.args);
  if (!count.text.empty()) body.insert(body.end(), {plain("  ("), count, plain(")")});
  const unsigned desc_column =
      std::max(help_description_column(desc.options), name_column(operands.word));
  lines = block_heading("Operands:");
  lines.push_back(described_line("  " + operands.word, desc_column, std::move(body)));
  return lines;
}

std::vector<std::string> laid_out_lines(const std::vector<help_line> &lines) {
  std::vector<std::string> texts;
  texts.reserve(lines.size());
  for (const help_line &line : lines) texts.push_back(laid_out(line));
  return texts;
}

}  // namespace

help_line wrapped_text_line(const maybe_text &text) {
  return text_line({}, 0, {translatable(text.value_or(""))});
}

std::string generate_wrapped_text(const maybe_text &text) {
  return laid_out(wrapped_text_line(text));
}

unsigned help_option_part_width(const quillet_option &option) {
  return display_width(option_part(option));
}

unsigned help_description_column(const option_list &options) {
  unsigned column = 0;
  // Parts 12 and 20 wide give 22; one 40 wide would give 42 and is cut to 32, where
  // pad_to_description moves that option's text to the next line. An empty list gives 0.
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
  // The values arrive here as finished text, and the facts keep the order that option_line uses.
  // The range is one plain piece because its labels and numbers are already joined. The lead stays
  // empty, so desc_column must be the column at which the stream's current line stands.
  std::vector<help_fact> facts;
  if (!values_text.empty()) facts.push_back({translatable("possible values="), plain(values_text)});
  if (!range_text.empty()) facts.push_back({plain(range_text)});
  if (default_text) facts.push_back({translatable("default="), plain(*default_text)});
  if (env_name) facts.push_back({translatable("env="), plain(*env_name)});
  help_line line = text_line({}, desc_column, description_body(description, facts, required_mark));
  line.indent = 2;
  stream << laid_out(line);
}

std::string generate_help_option_line(const quillet_option &option,
                                      unsigned desc_column,
                                      const std::string &show_required) {
  return laid_out(option_line(option, desc_column, show_required));
}

std::vector<std::string> generate_help_option_list(
    const option_list &options, const group_map &groups, const mode_map &modes,
    bool strict_hidden, const std::string &show_required, bool show_hidden,
    bool show_details, std::vector<help_line_origin> *origins) {
  // One text comes out for each line, in the same order, so the origins still match the returned
  // strings by index.
  return laid_out_lines(option_list_lines(options, groups, modes, strict_hidden, show_required,
                                          show_hidden, show_details, origins));
}

std::vector<std::string> generate_command_help_lines(const description &desc) {
  return laid_out_lines(command_lines(desc));
}

std::vector<std::string> generate_operand_help_lines(const description &desc) {
  return laid_out_lines(operand_lines(desc));
}

std::vector<help_line> help_view_lines(const description &desc, bool strict_hidden,
                                       const std::string &show_required, bool show_hidden,
                                       bool show_details) {
  std::vector<help_line> lines =
      option_list_lines(desc.options, desc.groups, desc.modes, strict_hidden, show_required,
                        show_hidden, show_details, nullptr);
  // Both blocks are built before the loop starts and live until it ends; an empty one adds
  // nothing, not even its blank line.
  for (const auto &block : {operand_lines(desc), command_lines(desc)})
    lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}

std::vector<std::string> generate_help_view(const description &desc, bool strict_hidden,
                                            const std::string &show_required, bool show_hidden,
                                            bool show_details) {
  return laid_out_lines(
      help_view_lines(desc, strict_hidden, show_required, show_hidden, show_details));
}
