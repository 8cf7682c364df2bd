/*
 * Turns a finished description into a table of what a shell may offer, and writes the parts that
 * the bash and fish scripts have in common. make_completion_table checks the command names,
 * decodes the texts and collects the options of the program and of each command. A generator then
 * hands its quoting functions and shell syntax to write_dispatch, which calls back the generator's
 * `arrays` for each set of options; that callback uses make_columns and write_array. fill_script
 * puts the finished pieces into the template. Bad names end in std::invalid_argument, a mismatch
 * between template and fields in std::logic_error.
 */
#include "companion/completion_table.h"

#include <set>
#include <stdexcept>

#include "companion/report_lines.h"
#include "companion/shell_quote.h"
#include "model/option_facts.h"
#include "text/decode.h"

namespace {

// The ranges are spelled out so that the answer does not depend on the locale, as isalpha would.
// The test for an empty name has to come before name[0] is read.
bool is_command_name(const std::string &name) {
  if (name.empty() || name[0] == '-') return false;
  for (char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '.' && c != '_' && c != '+' && c != '-') return false;
  }
  return true;
}

const char *const command_name_rule =
    ": use letters, digits, '.', '_', '+' and '-', not starting with '-'";

// A given command is taken as it stands, while the package is still in its C escapes and is
// decoded before the check: `my\055tool` becomes `my-tool`, where the raw text would be refused
// for its backslash.
std::string command_name(const description &desc, const completion_options &options) {
  std::string name = options.command;
  if (name.empty()) {
    if (!desc.package)
      throw std::invalid_argument(
          "no command name to complete: the description has no package");
    name = decode_c_escapes(*desc.package);
  }
  if (!is_command_name(name))
    throw std::invalid_argument(quoted(name, '\'') + " is no command name to complete" +
                                command_name_rule);
  return name;
}

// Gives the position of the name in the map's order, counted from 1: in a map of a, b and c, b is
// 2. No name and a name not in the map both give 0, which the scripts read as no mode or group.
// The numbers hold within one description only, so the scripts forget those they recorded when a
// command is selected.
template <class Map>
unsigned number_in(const Map &map, const maybe_text &name) {
  if (!name) return 0;
  unsigned number = 1;
  for (const auto &entry : map) {
    if (entry.first == *name) return number;
    ++number;
  }
  return 0;
}

completion_entry entry_of(const quillet_option &option, const description &desc) {
  completion_entry entry;
  entry.long_name = option.long_name ? decode_c_escapes(*option.long_name) : std::string();
  entry.short_name = option.short_name;
  if (is_typed(option))
    entry.arg = option.arg_optional ? completion_arg::optional : completion_arg::required;
  // Accepted values win over file names, so a string option that has them offers the values alone.
  if (entry.arg != completion_arg::none) {
    if (has_accepted_values(option))
      entry.value = completion_value::values;
    else if (option.arg_type == ARG_STRING)
      entry.value = completion_value::files;
  }
  if (entry.value == completion_value::values) {
    std::set<std::string> seen;
    for (const std::string &value : option.accepted_values->values()) {
      std::string decoded = decode_c_escapes(value);
      // Duplicates are found after decoding, so `a` and `\141` give one candidate. The set only
      // remembers what was seen; the vector keeps the description's order.
      if (!decoded.empty() && seen.insert(decoded).second)
        entry.values.push_back(std::move(decoded));
    }
  }
  entry.mode = number_in(desc.modes, option.mode_name);
  entry.group = number_in(desc.groups, option.group_name);
  entry.repeatable = option.multiple;
  // A hidden option keeps its entry, because the scripts must still recognize it before the cursor
  // and skip its argument.
  entry.hidden = option.hidden;
  if (!option.hidden && option.description)
    entry.help = single_line(decode_c_escapes(*option.description));
  return entry;
}

std::vector<completion_entry> entries_of(const description &desc) {
  std::vector<completion_entry> entries;
  entries.reserve(desc.options.size());
  for (const auto &option : desc.options) entries.push_back(entry_of(*option, desc));
  return entries;
}

completion_command command_of(const std::string &name, const maybe_text &help,
                              const description &desc) {
  completion_command command;
  command.name = name;
  if (help) command.help = single_line(decode_c_escapes(*help));
  command.options = entries_of(desc);
  return command;
}

completion_command command_of(const completion_subcommand &subcommand) {
  if (!is_command_name(subcommand.name))
    throw std::invalid_argument("'" + subcommand.name + "' is no subcommand name" +
                                command_name_rule);
  if (!subcommand.desc)
    throw std::invalid_argument("subcommand '" + subcommand.name + "' has no description");
  return command_of(subcommand.name, subcommand.desc->purpose, *subcommand.desc);
}

}  // namespace

completion_table make_completion_table(const description &desc,
                                       const completion_options &options) {
  completion_table table;
  table.command = command_name(desc, options);
  // Replaces the characters that a command name may have but a plain shell identifier may not:
  // `x.y-1` becomes `x_y_1`.
  table.identifier = table.command;
  for (char &c : table.identifier)
    if (c == '.' || c == '+' || c == '-') c = '_';
  // Filled even when there are commands: these options come before the command and make up the
  // fallback branch of the dispatch.
  table.options = entries_of(desc);
  if (!desc.commands.empty()) {
    // The generated parser takes no command but these, so a command of
    // another description could never be run.
    if (!options.subcommands.empty())
      throw std::invalid_argument(
          "the description has commands of its own: it takes no subcommand from another "
          "description");
    table.own_commands = true;
    for (const command_entry &command : desc.commands)
      table.subcommands.push_back(command_of(command.name, maybe_text(command.help), command.desc));
    return table;
  }
  std::set<std::string> names;
  for (const completion_subcommand &subcommand : options.subcommands) {
    // A second command of the same name would get a branch that is never reached, since the first
    // one matches.
    if (!names.insert(subcommand.name).second)
      throw std::invalid_argument("subcommand '" + subcommand.name + "' is given twice");
    table.subcommands.push_back(command_of(subcommand));
  }
  return table;
}

std::string fill_script(const char *script_name, const char *text,
                        const std::map<std::string, std::string> &fields) {
  std::string out;
  std::set<std::string> used;
  const std::string source = text;
  std::size_t pos = 0;
  while (pos < source.size()) {
    const std::size_t at = source.find('@', pos);
    if (at == std::string::npos) break;
    std::size_t end = at + 1;
    while (end < source.size() && ((source[end] >= 'A' && source[end] <= 'Z') || source[end] == '_'))
      ++end;
    // This at sign opens no field, as in `[@]`. Only the text up to it is copied and the search
    // goes on right behind it, so the next at sign can still open one: `@@NAME@` gives an at sign
    // and then the field.
    if (end == at + 1 || end >= source.size() || source[end] != '@') {
      out.append(source, pos, at + 1 - pos);
      pos = at + 1;
      continue;
    }
    const std::string name = source.substr(at + 1, end - at - 1);
    const auto field = fields.find(name);
    if (field == fields.end())
      throw std::logic_error(std::string(script_name) + ": no field for @" + name + "@");
    out.append(source, pos, at - pos);
    out += field->second;
    used.insert(name);
    pos = end + 1;
  }
  out.append(source, pos, std::string::npos);
  // An entry that no field took up means the template lost its place for it, which would otherwise
  // drop that text from the script unnoticed.
  for (const auto &field : fields)
    if (!used.count(field.first))
      throw std::logic_error(std::string(script_name) + ": field " + field.first + " is not used");
  return out;
}

void write_array(std::string &out, const std::string &head,
                 const std::vector<std::string> &words, bool blank_after_head,
                 unsigned indent, const std::string &continuation,
                 const std::string &tail) {
  std::size_t line_start = out.rfind('\n');
  line_start = line_start == std::string::npos ? 0 : line_start + 1;
  out += head;
  bool first = true;
  for (const std::string &word : words) {
    const std::size_t column = out.size() - line_start;
    const std::size_t first_break = word.find('\n');
    const std::size_t width = first_break == std::string::npos ? word.size() : first_break;
    const bool blank = !first || blank_after_head;
    // The limit is 79 columns, with room for the continuation sign. At column 70 a word of 8 fits
    // without a sign (70 + 1 + 8 = 79), but with fish's two characters it makes 81 and moves to
    // the next line. The first word stays behind the head however long it is.
    if (!first && column + 1 + width + continuation.size() > 79) {
      out += continuation;
      out += '\n';
      line_start = out.size();
      out.append(indent, ' ');
    } else if (blank) {
      out += ' ';
    }
    out += word;
    const std::size_t last_break = word.rfind('\n');
    // A quoted word may hold line feeds, so the column now counts from its last one: if 4
    // characters follow that line feed, the next word is measured from column 4.
    if (last_break != std::string::npos) line_start = out.size() - (word.size() - last_break - 1);
    first = false;
  }
  out += tail;
}

namespace {

const char *arg_code(completion_arg arg) {
  switch (arg) {
    case completion_arg::required: return "r";
    case completion_arg::optional: return "o";
    default: return "n";
  }
}

const char *value_code(completion_value value) {
  switch (value) {
    case completion_value::values: return "v";
    case completion_value::files: return "f";
    default: return "n";
  }
}

}  // namespace

// Each entry adds one item to every column but `values`, with empty text where a name is missing,
// so that one index finds the same option in all of them.
completion_columns make_columns(const std::vector<completion_entry> &options,
                                const column_style &style) {
  completion_columns c;
  for (const completion_entry &entry : options) {
    c.longs.push_back(style.long_name(entry.long_name));
    c.shorts.push_back(
        style.short_name(entry.short_name ? std::string(1, entry.short_name) : ""));
    c.args.push_back(arg_code(entry.arg));
    c.kinds.push_back(value_code(entry.value));
    c.helps.push_back(style.help(entry.help));
    // Taken before the entry's values are added: with first_value 1 and two values collected so
    // far, this option starts at 3.
    c.vstart.push_back(std::to_string(c.values.size() + style.first_value));
    for (const std::string &value : entry.values) c.values.push_back(style.value(value));
    c.vcount.push_back(std::to_string(entry.values.size()));
    c.modes.push_back(std::to_string(entry.mode));
    c.groups.push_back(std::to_string(entry.group));
    c.repeat.push_back(entry.repeatable ? "1" : "0");
    c.hidden.push_back(entry.hidden ? "1" : "0");
  }
  return c;
}

std::string write_dispatch(const completion_table &table, const dispatch_style &style) {
  // Without commands there is nothing to choose between, so the arrays stand alone, with no branch
  // around them.
  if (table.subcommands.empty())
    return style.arrays(table.options, style.plain_indent) + style.plain_end;
  std::string out = style.open;
  for (const completion_command &command : table.subcommands)
    out += style.branch_head + style.quote(command.name) + style.branch_tail +
           style.arrays(command.options, style.branch_indent) + style.branch_end;
  out += style.fallback_head + style.arrays(table.options, style.branch_indent) +
         style.fallback_end;
  return out + style.close;
}
