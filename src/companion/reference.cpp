/*
 * Turns a description into pieces free of markup: cleaned texts, a synopsis, a flat list of option
 * entries, and sentences built of spans. A written string first has its C escapes decoded by
 * shown_text, then goes either the one-line way (inline_text, one_line) or the multi-line way
 * (text_lines, paragraphs_of). Section, group and mode names, descriptions and free texts are
 * handed on in written form, while synopsis words and spans are already decoded; decoding those
 * again could alter a backslash. Entries and environment readers point into the description, which
 * must outlive them.
 */
#include "companion/reference.h"

#include <cstddef>

#include "model/option_facts.h"
#include "model/value_range.h"
#include "text/decode.h"
#include "text/usage_text.h"

namespace {

// Only the space counts, so tabs must be expanded or replaced before a text is tested with this.
bool is_blank(char c) { return c == ' '; }

// The parameter is unsigned because a byte of a UTF-8 sequence, 0x80 or above, may be negative as
// a plain char and would then pass for a control character.
bool is_control(unsigned char c) { return c < 0x20 || c == 0x7f; }

std::string strip_trailing_blanks(std::string line) {
  while (!line.empty() && is_blank(line.back())) line.pop_back();
  return line;
}

// One line of a multi-line text: tabs expanded, control characters dropped,
// trailing blanks removed.
std::string clean_line(const std::string &line) {
  std::string out;
  std::size_t column = 0;
  for (char c : line) {
    if (c == '\t') {
      // The body runs before the test, so a tab gives at least one blank: after 3 columns it adds
      // 5, after 8 it adds 8.
      do {
        out += ' ';
        ++column;
      } while (column % 8 != 0);
    } else if (!is_control(static_cast<unsigned char>(c))) {
      out += c;
      ++column;
    }
  }
  // A line of nothing but blanks and tabs comes out empty here, which is what makes it a paragraph
  // break in paragraphs_of.
  return strip_trailing_blanks(out);
}

std::string times(unsigned long long count) {
  return std::to_string(count) + (count == 1 ? " time" : " times");
}

// The shown text made fit for one line (see inline_text).
std::string make_inline(const std::string &shown) {
  // Takes text that is already decoded. Callers holding the result of argument_of use this and not
  // inline_text, which would decode the escapes a second time.
  std::string out;
  for (char c : shown) {
    if (c == '\n' || c == '\r' || c == '\t')
      out += ' ';
    else if (!is_control(static_cast<unsigned char>(c)))
      out += c;
  }
  return out;
}

std::string long_form(const std::string &long_name) { return "--" + inline_text(long_name); }

usage_item item_of(const quillet_option &option) {
  // A zero short_name means the option has none. Without a long name the item's long form is the
  // bare "--".
  usage_item item;
  item.optional = !option.required;
  if (option.short_name) item.short_name = std::string("-") + option.short_name;
  item.long_name = long_form(option.long_name.value_or(""));
  item.argument = make_inline(argument_of(option));
  // The mark counts only for a typed option; option_tag applies the same test before it writes the
  // brackets.
  item.argument_optional = is_typed(option) && option.arg_optional;
  return item;
}

// The items of one synopsis line, in the order of the usage line.
template <class Keep>
std::vector<usage_item> items_of(const option_list &options, Keep keep) {
  std::vector<usage_item> items;
  for (const quillet_option *option : usage_order(options, keep)) items.push_back(item_of(*option));
  return items;
}

// The option must have a group name, since it is dereferenced unchecked. A declared group's
// description wins even when it is empty; group_desc serves only a group that is not in the table.
std::string group_description(const description &desc, const quillet_option &option) {
  auto found = desc.groups.find(*option.group_name);
  if (found != desc.groups.end()) return found->second.desc;
  return option.group_desc.value_or("");
}

// A name not in the table counts as not required, so its heading in build_entries says "At most
// one".
bool group_required(const description &desc, const std::string &name) {
  auto found = desc.groups.find(name);
  return found != desc.groups.end() && found->second.required;
}

// Looks up modes as group_description does groups, and likewise needs the option's mode name to be
// set.
std::string mode_description(const description &desc, const quillet_option &option) {
  auto found = desc.modes.find(*option.mode_name);
  if (found != desc.modes.end()) return found->second.desc;
  return option.mode_desc.value_or("");
}

// A value as shown among the facts: in double quotes when it is empty or
// starts or ends with a blank, which would not show otherwise.
std::string shown_value(const std::string &written) {
  // The test works on the inline form: a value of one line feed has become a single blank by then
  // and is shown as a blank in quotes.
  const std::string value = inline_text(written);
  if (value.empty() || value.front() == ' ' || value.back() == ' ') return '"' + value + '"';
  return value;
}

// A text of only blanks, line ends or control characters has no paragraph and counts as absent,
// which keeps empty text entries out of the reference.
bool has_text(const maybe_text &text) { return text && !paragraphs_of(*text).empty(); }

// The operands of a description without commands: its operands statement,
// else the word of --unamed-opts.
void set_operands(synopsis &result, const description &desc, const reference_options &options) {
  // The fallback word leaves both flags false, so it is shown as "[FILES]...".
  if (!desc.operands) {
    result.operands = options.operands;
    return;
  }
  result.operands = one_line(desc.operands->word);
  result.operands_required = desc.operands->min > 0;
  result.single_operand = desc.operands->max == 1ull;
}

}  // namespace

// The index must be inside the text, as the lead byte is read without a check. Each call moves it
// by at least one byte, so a loop over a text ends. After a false result the code point is not
// meaningful.
bool next_utf8(const std::string &text, std::size_t &at, unsigned &code_point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(at);
  std::size_t length = 0;
  unsigned minimum = 0;
  if (lead < 0x80) {
    code_point = lead;
    ++at;
    return true;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code_point = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code_point = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code_point = lead & 0x07, minimum = 0x10000;
  } else {
    // Lands here for stray continuation bytes, for C0 and C1, which could only start overlong
    // forms, and for F5 and above, which would exceed U+10FFFF.
    ++at;
    return false;
  }
  // Checked before the loop so that no continuation byte is read past the end of the text.
  if (at + length > text.size()) {
    ++at;
    return false;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      // Only the lead byte is given up, so the byte that broke the sequence is read afresh: E2 41
      // gives one failure and then "A".
      ++at;
      return false;
    }
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    code_point = (code_point << 6) | (byte(at + i) & 0x3F);
  }
  // The bytes can be well placed and still be refused: E0 80 AF yields 0x2F, below the minimum
  // 0x800 for three bytes, and ED A0 80 yields the surrogate 0xD800.
  if (code_point < minimum || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    ++at;
    return false;
  }
  at += length;
  return true;
}

std::string shown_text(const std::string &written) {
  std::string text = decode_c_escapes(written);
  // The cut has to follow the decoding, because a written \0 becomes a NUL only there.
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) text.erase(nul);
  return text;
}

std::string inline_text(const std::string &written) { return make_inline(shown_text(written)); }

std::string one_line(const std::string &written) {
  std::string out;
  for (char c : inline_text(written)) {
    // Skips a blank at the start or after another blank, so at most one is left at the end for the
    // strip below. A line feed and a tab between two words thus become one blank.
    if (is_blank(c) && (out.empty() || is_blank(out.back()))) continue;
    out += c;
  }
  return strip_trailing_blanks(out);
}

std::vector<std::string> text_lines(const std::string &written) {
  const std::string text = shown_text(written);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Runs at least once: an empty text gives one empty line, and a text ending in a line feed gives
  // an empty last line.
  while (true) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(clean_line(text.substr(start, end - start)));
    if (end == text.size()) break;
    // A carriage return and line feed end one line together.
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

text_paragraphs paragraphs_of(const std::string &written) {
  text_paragraphs result;
  std::vector<std::string> current;
  // The lines "one", "two", "  three", "", "four" give two paragraphs: "one two" with "  three" as
  // a line of its own, and "four". An unindented line after an indented one is joined to it.
  for (const std::string &line : text_lines(written)) {
    if (line.empty()) {
      if (!current.empty()) result.push_back(std::move(current));
      // clear() brings the moved-from vector back to a known empty state before it collects the
      // next paragraph.
      current.clear();
    } else if (current.empty() || is_blank(line[0])) {
      current.push_back(line);
    } else {
      current.back() += " " + line;
    }
  }
  if (!current.empty()) result.push_back(std::move(current));
  return result;
}

std::string program_name(const description &desc) {
  // A package name that is empty once cleaned does not count, and the input name is tried next.
  if (desc.package) {
    std::string name = one_line(*desc.package);
    if (!name.empty()) return name;
  }
  if (desc.input_name && *desc.input_name != "-") {
    std::string name = *desc.input_name;
    const std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // Only the last extension goes: "docs/my.tool.ggo" gives "my.tool". A dot in first place is
    // kept, so ".ggo" stays whole instead of becoming empty.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    name = one_line(name);
    if (!name.empty()) return name;
  }
  return "program";
}

synopsis build_synopsis(const description &desc, const reference_options &options) {
  synopsis result;
  result.program = program_name(desc);
  // A usage text overrides all that follows, for programs with commands too, and leaves the
  // operands and option lines unset.
  if (desc.usage) {
    for (const std::string &line : text_lines(*desc.usage))
      if (!line.empty()) result.explicit_lines.push_back(line);
    return result;
  }
  // Returns before set_operands, so the operands word of the options has no effect on a program
  // with commands.
  if (!desc.commands.empty()) {
    result.options_word = "OPTIONS";
    result.command = "COMMAND";
    result.command_arguments = "ARGS";
    return result;
  }
  set_operands(result, desc, options);
  // Pushed even when it holds no items: the first line is by definition the one without a mode,
  // and the operands are shown on it. Mode lines below are dropped when empty.
  result.lines.push_back(
      items_of(desc.options, [](const quillet_option &option) { return !option.mode_name; }));
  for (const auto &mode : desc.modes) {
    std::vector<usage_item> items = items_of(desc.options, [&](const quillet_option &option) {
      return option.mode_name && *option.mode_name == mode.first;
    });
    if (!items.empty()) result.lines.push_back(std::move(items));
  }
  return result;
}

synopsis build_command_synopsis(const description &program, const command_entry &command,
                                const reference_options &options) {
  synopsis result;
  // The program and the command word share one field, so renderers put "vcs commit" first on the
  // line without treating commands specially.
  result.program = program_name(program) + " " + one_line(command.name);
  if (command.desc.usage) {
    // Only the usage lines are taken over; the program name in that synopsis is derived from the
    // command's own description and is discarded.
    result.explicit_lines = build_synopsis(command.desc, options).explicit_lines;
    return result;
  }
  result.options_word = "OPTIONS";
  set_operands(result, command.desc, options);
  return result;
}

// For the word FILE: required and not single gives "FILE...", optional and single "[FILE]",
// required and single just "FILE". Emptiness is judged by the synopsis, not by the marked-up word.
std::string operands_usage(const synopsis &lines, const std::string &shown) {
  if (lines.operands.empty()) return std::string();
  return (lines.operands_required ? shown : "[" + shown + "]") +
         (lines.single_operand ? "" : "...");
}

std::optional<operands_reference> operands_reference_of(const description &desc) {
  // An operands statement without a help text yields nothing, as there would be nothing to say
  // under its word.
  if (!desc.operands || !desc.operands->help) return std::nullopt;
  operands_reference result;
  result.word = one_line(desc.operands->word);
  result.help = *desc.operands->help;
  const std::string count = operand_count_text(*desc.operands);
  // The fact stays empty when there is no count text, which avoids a bare "Number: .".
  if (!count.empty()) result.count_fact = "Number: " + count + ".";
  return result;
}

std::string command_page_name(const description &program, const command_entry &command) {
  return program_name(program) + "-" + one_line(command.name);
}

std::vector<reference_entry> build_entries(const description &desc,
                                           const reference_options &options) {
  std::vector<reference_entry> entries;
  const maybe_text none;
  // Points at the section of the last heading written, at first at an unset one. An option without
  // a section leaves it alone and so stays under the current heading.
  const maybe_text *section = &none;
  // Whether a block is open, and the index of its heading.
  bool open = false;
  // Kept as an index because each push_back may move the entries and would leave a reference or
  // pointer dangling.
  std::size_t open_at = 0;
  auto close_block = [&] {
    // Does nothing when no block is open, so callers need not check and no end entry is written
    // twice.
    if (!open) return;
    open = false;
    entries.push_back({reference_entry::end, {}, {}, {}, {}, nullptr});
  };
  auto open_block = [&](reference_entry heading) {
    entries.push_back(std::move(heading));
    open_at = entries.size() - 1;
    open = true;
  };
  auto in_open_block = [&](const quillet_option &option) {
    if (!open) return false;
    // The kind of the open heading decides which name is compared, so a mode that shares a group's
    // name is not taken for a member of that group.
    const reference_entry &heading = entries[open_at];
    const maybe_text &name =
        heading.kind == reference_entry::group ? option.group_name : option.mode_name;
    return name && *name == heading.name;
  };
  auto add_text = [&](const maybe_text &text) {
    if (!has_text(text)) return;
    reference_entry entry{reference_entry::text, {}, {}, {}, *text, nullptr};
    entries.push_back(std::move(entry));
  };

  for (const auto &owned : desc.options) {
    const quillet_option &option = *owned;
    const bool listed = !option.hidden || options.include_hidden;
    // A hidden option that is not listed still gets this far when it carries a free text, which
    // may bring a section heading but never opens a block.
    const bool shown = listed || has_text(option.text_before) || has_text(option.text_after);
    if (!shown) continue;
    if (option.section && *section != option.section) {
      // Closing first keeps the block inside its section; a member in the new section then opens
      // the group or mode again.
      close_block();
      section = &option.section;
      entries.push_back({reference_entry::section, *option.section,
                         option.section_desc.value_or(""), {}, {}, nullptr});
    }
    // Must come before the opening tests: they rely on an open block being the option's own, and
    // open a new one only when none is left.
    if (!in_open_block(option)) close_block();
    if (listed && !open && option.group_name) {
      const bool required = group_required(desc, *option.group_name);
      open_block({reference_entry::group, *option.group_name, group_description(desc, option),
                  {{{span_kind::text, required ? "Exactly one of these options must be given."
                                               : "At most one of these options may be given."}}},
                  {}, nullptr});
    } else if (listed && !open && option.mode_name) {
      std::vector<span_line> rule;
      // With a single mode there is nothing to exclude, so its heading carries no rule.
      if (desc.modes.size() > 1)
        rule.push_back({{span_kind::text, "Options of different modes cannot be used together."}});
      open_block({reference_entry::mode, *option.mode_name, mode_description(desc, option),
                  std::move(rule), {}, nullptr});
    }
    // Added after the heading, so the free texts of a listed member stand inside its block.
    add_text(option.text_before);
    if (listed) entries.push_back({reference_entry::option, {}, {}, {}, {}, &option});
    add_text(option.text_after);
  }
  // Ends the block so that the pending text stands outside it. When that text is blank, the last
  // call below closes the block instead.
  if (has_text(desc.pending_text)) close_block();
  add_text(desc.pending_text);
  close_block();
  return entries;
}

std::string heading_label(const std::string &label, const std::string &written_name) {
  // Tests the cleaned name, so a name of only blanks also gives the label alone.
  const std::string name = one_line(written_name);
  return name.empty() ? label : label + ": " + name;
}

std::string argument_of(const quillet_option &option) {
  if (!is_typed(option)) return {};
  if (option.type_label) return shown_text(*option.type_label);
  // The type is checked before it is used as an index, and a null entry is caught because a string
  // cannot be built from a null pointer.
  if (!is_valid_arg_type(option.arg_type) || !arg_names[option.arg_type]) return {};
  return arg_names[option.arg_type];
}

span_line option_tag(const quillet_option &option) {
  span_line tag;
  if (option.short_name) {
    tag.push_back({span_kind::name, std::string("-") + option.short_name});
    tag.push_back({span_kind::text, ", "});
  }
  tag.push_back({span_kind::name, long_form(option.long_name.value_or(""))});
  if (is_typed(option)) {
    tag.push_back({span_kind::text, option.arg_optional ? "[=" : "="});
    tag.push_back({span_kind::argument, make_inline(argument_of(option))});
    if (option.arg_optional) tag.push_back({span_kind::text, "]"});
  }
  return tag;
}

namespace {

// "Range: 1 to 64.", "Range: at least 1.", "Range: at most 64.": the bounds
// of every value, as written.
span_line range_fact(const quillet_option &option) {
  // Expects at least one bound to be set, which option_facts checks first: the other branch takes
  // a missing minimum to mean that there is a maximum.
  span_line line{{span_kind::text, "Range: "}};
  if (option.min_value && option.max_value) {
    line.push_back({span_kind::value, inline_text(*option.min_value)});
    line.push_back({span_kind::text, " to "});
    line.push_back({span_kind::value, inline_text(*option.max_value)});
  } else {
    line.push_back({span_kind::text, option.min_value ? "at least " : "at most "});
    // Picks the bound by the same test as the words before it, minimum first; the two lines must
    // change together.
    line.push_back({span_kind::value, inline_text(option.min_value.value_or(text_of(option.max_value)))});
  }
  line.push_back({span_kind::text, "."});
  return line;
}

}  // namespace

std::vector<span_line> option_facts(const description &desc, const quillet_option &option) {
  std::vector<span_line> facts;
  if (has_accepted_values(option)) {
    span_line line{{span_kind::text, "Accepted values: "}};
    bool first = true;
    for (const std::string &value : option.accepted_values->values()) {
      if (!first) line.push_back({span_kind::text, ", "});
      first = false;
      line.push_back({span_kind::value, shown_value(value)});
    }
    line.push_back({span_kind::text, "."});
    facts.push_back(std::move(line));
  }
  if (has_value_range(option)) facts.push_back(range_fact(option));
  // A flag keeps its default as a truth value and not as text, hence "on" or "off" here and the
  // written value in the next branch.
  if (option.arg_type == ARG_FLAG && option.flag_default)
    facts.push_back({{span_kind::text, "Default: "},
                     {span_kind::value, *option.flag_default ? "on" : "off"},
                     {span_kind::text, "."}});
  else if (is_typed(option) && option.default_value)
    facts.push_back({{span_kind::text, "Default: "},
                     {span_kind::value, shown_value(*option.default_value)},
                     {span_kind::text, "."}});
  // In a mode the option is mandatory only when that mode is used, so the sentence names the mode.
  if (option.required) {
    if (option.mode_name)
      facts.push_back({{span_kind::text, "Mandatory when mode "},
                       {span_kind::value, inline_text(*option.mode_name)},
                       {span_kind::text, " is used."}});
    else
      facts.push_back({{span_kind::text, "Mandatory."}});
  }
  if (option.multiple) {
    const occurrence_bounds &bounds = option.occurrences;
    std::string text = "May be given more than once";
    // Equal bounds are tested first: 2 and 2 read "exactly 2 times" and not "2 to 2 times", while
    // 2 and 4 read "2 to 4 times".
    if (bounds.min && bounds.max && *bounds.min == *bounds.max)
      text += "; when given, exactly " + times(*bounds.min);
    else if (bounds.min && bounds.max)
      text += "; when given, " + std::to_string(*bounds.min) + " to " + times(*bounds.max);
    else if (bounds.min)
      text += "; when given, at least " + times(*bounds.min);
    else if (bounds.max)
      text += "; when given, at most " + times(*bounds.max);
    facts.push_back({{span_kind::text, text + "."}});
  }
  if (option.depends_on) {
    span_line line{{span_kind::text, "Requires "},
                   {span_kind::name, long_form(*option.depends_on)}};
    // Searches for the short name of the option depended on, for "Requires --output (-o)."; if
    // none is found the parentheses are left out.
    for (const auto &other : desc.options)
      if (other->long_name == option.depends_on && other->short_name) {
        line.push_back({span_kind::text, " ("});
        line.push_back({span_kind::name, std::string("-") + other->short_name});
        line.push_back({span_kind::text, ")"});
        break;
      }
    line.push_back({span_kind::text, "."});
    facts.push_back(std::move(line));
  }
  if (option.env)
    facts.push_back({{span_kind::text, "Environment variable: "},
                     {span_kind::name, inline_text(*option.env)},
                     {span_kind::text, "."}});
  return facts;
}

std::vector<const quillet_option *> environment_readers(const description &desc,
                                                        const reference_options &options) {
  std::vector<const quillet_option *> readers;
  // Uses the same condition as `listed` in build_entries; if they differed, the reference could
  // name a variable of an option it does not list.
  for (const auto &option : desc.options)
    if (option->env && (!option->hidden || options.include_hidden))
      readers.push_back(option.get());
  return readers;
}

span_line environment_rule() {
  return {{span_kind::text,
           "A variable that is set and not empty stands for its option when the command line "
           "does not give the option; the command line wins over the environment."}};
}

span_line environment_use(const quillet_option &option) {
  span_line use;
  const span name{span_kind::name, long_form(option.long_name.value_or(""))};
  if (option.arg_type == ARG_FLAG) {
    use = {{span_kind::text, "Sets "}, name,
           {span_kind::text, " on with 1, yes, on or true, and off with 0, no, off or false."}};
  } else if (option.arg_type == ARG_NO) {
    use = {{span_kind::text, "Gives "}, name,
           {span_kind::text, " with 1, yes, on or true; 0, no, off or false leave it out."}};
  } else {
    use = {{span_kind::text, "The argument of "}, name, {span_kind::text, "."}};
    // Replaces the closing "." span, so it depends on that span being last: "The argument of
    // --include; commas separate several values."
    if (option.multiple)
      use.back().text = "; commas separate several values.";
  }
  return use;
}
