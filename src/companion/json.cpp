/*
 * Turns a finished description into JSON text in two stages: it first builds a tree of json_value
 * nodes in memory, then writes the whole tree to one string in a single walk. Strings are escaped
 * when their node is made, so the writing stage copies text as it stands and decides on layout
 * alone. Program and commands go through the same helper for groups, modes, options and operands,
 * which keeps their shapes alike. Members come out in the order they were added, so the order of
 * the add calls is the order of the document.
 */
#include "companion/json.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "companion/reference.h"
#include "model/option_facts.h"
#include "model/value_range.h"

namespace {

// A JSON value already written out, or an object or array of them.
class json_value {
 public:
  // The text must already be valid JSON, since it goes into the output unchecked and unescaped;
  // strings belong in text() instead.
  static json_value raw(std::string text) { return json_value(std::move(text)); }
  static json_value text(const std::string &value) { return raw(json_string(value)); }
  // An absent text becomes null, while one that is present becomes a string, so a reader can tell
  // the two apart. Unlike written(), this passes the text through shown_text before escaping it.
  static json_value shown(const maybe_text &value) {
    return value ? text(shown_text(*value)) : null();
  }
  static json_value written(const maybe_text &value) { return value ? text(*value) : null(); }
  static json_value boolean(bool value) { return raw(value ? "true" : "false"); }
  static json_value null() { return raw("null"); }
  static json_value object() { return json_value('{'); }
  static json_value array() { return json_value('['); }

  // The key is quoted and escaped here, once, so even an empty key is stored as two quote
  // characters. The stored string is therefore never empty, which write() relies on to tell object
  // members from array elements. Duplicate keys are not looked for; returning the node itself lets
  // calls be chained.
  json_value &add(const std::string &key, json_value value) {
    members_.emplace_back(json_string(key), std::move(value));
    return *this;
  }
  // Adds an array element, marked by its empty key string.
  json_value &add(json_value value) {
    members_.emplace_back(std::string(), std::move(value));
    return *this;
  }

  // Recurses through the members, with `depth` counting the containers around this one. The caller
  // has already placed the cursor, so a value writes no indentation before itself.
  void write(std::string &out, bool pretty, unsigned depth) const {
    if (!open_) {
      out += scalar_;
      return;
    }
    const char close = open_ == '{' ? '}' : ']';
    out += open_;
    // An empty container closes at once, giving {} or [] even in pretty form.
    if (members_.empty()) {
      out += close;
      return;
    }
    // Members stand one level deeper than their container: at depth 1 this is a line feed and 2 *
    // (1 + 1) = 4 blanks. In compact form it is empty, so the same loop serves both layouts.
    const std::string inner = pretty ? "\n" + std::string(2 * (depth + 1), ' ') : "";
    bool first = true;
    for (const auto &member : members_) {
      if (!first) out += ',';
      first = false;
      out += inner;
      if (!member.first.empty()) out += member.first + (pretty ? ": " : ":");
      member.second.write(out, pretty, depth + 1);
    }
    // The closing bracket goes back to the container's own indentation, 2 * depth blanks, which is
    // none for the outermost object.
    if (pretty) out += "\n" + std::string(2 * depth, ' ');
    out += close;
  }

 private:
  explicit json_value(std::string scalar) : scalar_(std::move(scalar)) {}
  explicit json_value(char open) : open_(open) {}

  std::string scalar_;
  // Zero marks a scalar, for which scalar_ is written and members_ ignored; otherwise it holds the
  // opening bracket, from which write() derives the closing one.
  char open_ = 0;
  std::vector<std::pair<std::string, json_value>> members_;
};

// The table is indexed by the code, so its order must follow the enumeration. A type added there
// needs a name here too: a slot without one would be a null pointer, which option_object would
// turn into a std::string. Codes outside the valid range read as "none".
const char *type_name(arg_type_code code) {
  static const char *const names[ARG_TYPE_COUNT] = {
      "none", "flag", "string", "int", "short", "long",
      "float", "double", "longdouble", "longlong", "enum"};
  return is_valid_arg_type(code) ? names[code] : "none";
}

// A missing bound becomes null, whereas a bound of zero is written as 0.
json_value count(const std::optional<unsigned long long> &bound) {
  return bound ? json_value::raw(std::to_string(*bound)) : json_value::null();
}

json_value option_object(const quillet_option &option) {
  // Stays null when the option has no list of accepted values, as distinct from an empty array for
  // a list without entries.
  json_value values = json_value::null();
  if (option.accepted_values) {
    values = json_value::array();
    for (const std::string &value : option.accepted_values->values())
      values.add(json_value::text(shown_text(value)));
  }
  json_value result = json_value::object();
  // Some members depend on others: a default is given for typed options alone, and the occurrence
  // bounds for options that may be repeated; elsewhere these keys remain, with null. A definition
  // line of 0 marks an automatic option, whose "line" is then null.
  result.add("long_name", json_value::shown(option.long_name))
      .add("short_name", option.short_name ? json_value::text(std::string(1, option.short_name))
                                           : json_value::null())
      .add("description", json_value::shown(option.description))
      .add("variable", json_value::written(option.var_name))
      .add("type", json_value::text(type_name(option.arg_type)))
      .add("argument", json_value::text(!is_typed(option)     ? "none"
                                        : option.arg_optional ? "optional"
                                                              : "required"))
      .add("type_label", json_value::shown(option.type_label))
      .add("values", std::move(values))
      .add("default",
           is_typed(option) ? json_value::shown(option.default_value) : json_value::null())
      .add("flag_state", option.arg_type == ARG_FLAG && option.flag_default
                             ? json_value::text(*option.flag_default ? "on" : "off")
                             : json_value::null())
      .add("required", json_value::boolean(option.required))
      .add("multiple", json_value::boolean(option.multiple))
      .add("min_occurrences", option.multiple ? count(option.occurrences.min) : json_value::null())
      .add("max_occurrences", option.multiple ? count(option.occurrences.max) : json_value::null());
  // The range's members stand only in an option that has one, so that a
  // description without ranges gives the document it gave before.
  if (has_value_range(option))
    result.add("min_value", json_value::written(option.min_value))
        .add("max_value", json_value::written(option.max_value));
  result.add("group", json_value::shown(option.group_name))
      .add("mode", json_value::shown(option.mode_name))
      .add("section", json_value::shown(option.section))
      .add("section_description", json_value::shown(option.section_desc))
      .add("depends_on", json_value::shown(option.depends_on))
      .add("hidden", json_value::boolean(option.hidden))
      .add("details", json_value::shown(option.details))
      .add("text_before", json_value::shown(option.text_before))
      .add("text_after", json_value::shown(option.text_after))
      .add("automatic", json_value::boolean(option.def_line == 0))
      .add("line", option.def_line > 0 ? json_value::raw(std::to_string(option.def_line))
                                       : json_value::null());
  // Only an option that reads a variable has the key, so that the document
  // of a description without any stays as it was.
  if (option.env) result.add("env", json_value::text(*option.env));
  return result;
}

// The groups, modes and options of a description, as members of `object`.
void add_options(json_value &object, const description &desc) {
  json_value groups = json_value::array();
  for (const auto &group : desc.groups)
    groups.add(json_value::object()
                   .add("name", json_value::text(shown_text(group.first)))
                   .add("description", json_value::text(shown_text(group.second.desc)))
                   .add("required", json_value::boolean(group.second.required)));
  json_value modes = json_value::array();
  for (const auto &mode : desc.modes)
    modes.add(json_value::object()
                  .add("name", json_value::text(shown_text(mode.first)))
                  .add("description", json_value::text(shown_text(mode.second.desc))));
  json_value option_array = json_value::array();
  for (const auto &option : desc.options) option_array.add(option_object(*option));
  // The arrays are moved in because the tree holds its nodes by value, and a copy would duplicate
  // each option's whole subtree.
  object.add("groups", std::move(groups))
      .add("modes", std::move(modes))
      .add("options", std::move(option_array));
  // Only a description with an operands statement has the key, so that a
  // document without one stays as it was.
  if (desc.operands) {
    const operands_statement &operands = *desc.operands;
    object.add("operands", json_value::object()
                               .add("word", json_value::text(shown_text(operands.word)))
                               .add("help", json_value::shown(operands.help))
                               .add("min", json_value::raw(std::to_string(operands.min)))
                               .add("max", count(operands.max))
                               .add("line", json_value::raw(std::to_string(operands.line))));
  }
}

}  // namespace

std::string json_string(const std::string &text) {
  std::string out = "\"";
  // The loop header has no step: next_utf8 moves `at` past what it read, and must do so for
  // invalid bytes too, or the loop would not end.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    unsigned code_point = 0;
    if (!next_utf8(text, at, code_point)) {
      out += "\\ufffd";
      continue;
    }
    switch (code_point) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (code_point < 0x20 || code_point == 0x7f) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", code_point);
          out += buffer;
        } else {
          // Other characters keep their original bytes, from `start` to where next_utf8 stopped,
          // so multi-byte characters stay UTF-8 rather than becoming escapes.
          out += text.substr(start, at - start);
        }
    }
  }
  return out + "\"";
}

std::string render_json(const description &desc, const json_options &options) {
  json_value document = json_value::object();
  // The version follows from whether there are commands, the same condition that adds
  // "command_required" and "commands" below; the two tests must stay in step.
  document.add("format", json_value::text("quillet-description"))
      .add("format_version", json_value::raw(desc.commands.empty() ? "1" : "2"))
      .add("file", desc.input_name ? json_value::text(*desc.input_name) : json_value::null())
      .add("package", json_value::shown(desc.package))
      .add("version", json_value::shown(desc.version))
      .add("purpose", json_value::shown(desc.purpose))
      .add("description", json_value::shown(desc.description_text))
      .add("usage", json_value::shown(desc.usage))
      .add("versiontext", json_value::shown(desc.versiontext))
      .add("args", json_value::written(desc.args));
  add_options(document, desc);
  if (!desc.commands.empty()) {
    json_value commands = json_value::array();
    for (const command_entry &command : desc.commands) {
      json_value object = json_value::object();
      // The name is passed on as stored, while the help text goes through shown_text.
      object.add("command", json_value::text(command.name))
          .add("help", json_value::text(shown_text(command.help)))
          .add("purpose", json_value::shown(command.desc.purpose))
          .add("description", json_value::shown(command.desc.description_text))
          .add("usage", json_value::shown(command.desc.usage));
      add_options(object, command.desc);
      commands.add(std::move(object));
    }
    // The description stores whether the command may be left out, so the value is negated for the
    // key.
    document.add("command_required", json_value::boolean(!desc.command_optional))
        .add("commands", std::move(commands));
  }
  std::string out;
  document.write(out, options.pretty, 0);
  // The line feed is added in compact form too.
  return out + "\n";
}
