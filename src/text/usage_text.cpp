/*
 * Writes an option's usage item and the whole usage line, as pieces or as text. In the long form,
 * options without a mode are listed on the first line and each mode in the map from
 * build_mode_option_map gets a wrapped line of its own in the tail; the short form puts a
 * placeholder in their stead. A usage text given in the settings replaces all of that.
 */
#include "text/usage_text.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "model/option_facts.h"
#include "text/wrap.h"

namespace {

// "Usage: " and "  or : " are both this long.
constexpr unsigned usage_column = 7;

[[noreturn]] void internal_bug(int line) {
  std::fprintf(stderr, "quillet: bug found in %s:%d!!\n", "usage_text.cpp", line);
  std::abort();
}

void write_option_items(const std::vector<const quillet_option *> &options, std::ostream &out) {
  for (const quillet_option *option : options) generate_option_usage_string(*option, out);
}

}  // namespace

std::string argument_word(const quillet_option &option) {
  // The check has to come before the type is used as an index into arg_names. A type label wins
  // over the table, and a null table entry becomes an empty word, as a std::string cannot be made
  // from a null pointer.
  if (!is_valid_arg_type(option.arg_type)) internal_bug(__LINE__);
  if (option.type_label) return *option.type_label;
  const char *name = arg_names[option.arg_type];
  return name ? name : "";
}

void generate_option_usage_string(const quillet_option &option,
                                  std::ostream &stream) {
  if (!is_valid_arg_type(option.arg_type)) internal_bug(__LINE__);
  const bool optional = !option.required;
  // An option that is not required, with short name c, long name count and word N, is written "
  // [-cN|--count=N]"; a required flag, " -v|--verbose". The leading blank lets items follow one
  // another directly.
  stream << ' ';
  if (optional) stream << '[';
  if (is_typed(option)) {
    const std::string word = argument_word(option);
    if (option.short_name) stream << '-' << option.short_name << word << '|';
    stream << "--" << option.long_name.value_or("") << '=' << word;
  } else {
    if (option.short_name) stream << '-' << option.short_name << '|';
    stream << "--" << option.long_name.value_or("");
  }
  if (optional) stream << ']';
}

mode_option_map build_mode_option_map(const option_list &options) {
  mode_option_map modes;
  // The map borrows the options: its pointers are good only while the options in the list live.
  for (const auto &option : options)
    if (option->mode_name) modes[*option->mode_name].push_back(option.get());
  return modes;
}

help_line usage_line(const option_list &options, const mode_option_map &modes,
                     const usage_settings &settings) {
  help_line line;
  line.lead = {translatable_piece("Usage:"), plain_piece(" ")};
  line.column_follows_lead = true;
  if (settings.usage) {
    line.body = {translatable_piece(*settings.usage)};
    return line;
  }

  line.column = usage_column;
  line.indent = 2;
  std::vector<help_piece> &body = line.body;
  if (settings.package) body.push_back(plain_piece(*settings.package));
  if (settings.long_help) {
    std::ostringstream items;
    write_option_items(usage_order(options, [](const quillet_option &o) { return !o.mode_name; }),
                       items);
    body.push_back(plain_piece(items.str()));
  } else {
    body.insert(body.end(), {plain_piece(" "), translatable_piece("[OPTIONS]...")});
  }
  if (settings.commands)
    body.insert(body.end(), {plain_piece(" "), translatable_piece("COMMAND [ARGS]...")});
  if (settings.unamed_opts) {
    // With the word FILE this gives " FILE" when it is required and single, and " [FILE]..." when
    // it is neither.
    const std::string &word = *settings.unamed_opts;
    body.push_back(plain_piece(' ' + (settings.operands_required ? word : "[" + word + "]") +
                               (settings.single_operand ? "" : "...")));
  }

  if (!settings.long_help) return line;
  // Each mode's line: "  or : " (its words translated) and the mode's
  // items, wrapped from the usage column.
  for (const auto &mode : modes) {
    std::ostringstream items;
    if (settings.package) items << *settings.package;
    write_option_items(usage_order(mode.second, [](const quillet_option &) { return true; }), items);
    // Wrapped here because laid_out copies the tail as it stands.
    std::string mode_text;
    wrap_cstr(mode_text, usage_column, 2, items.str());
    line.tail.insert(line.tail.end(), {plain_piece("\\n  "), translatable_piece("or :"),
                                       plain_piece(" " + mode_text)});
  }
  return line;
}

std::string generate_usage_string(const option_list &options,
                                  const mode_option_map &modes,
                                  const usage_settings &settings) {
  help_line line = usage_line(options, modes, settings);
  // The caller gets the text without "Usage: ", but a body built from the options still wraps from
  // column 7, which leaves room for it.
  line.lead.clear();
  return laid_out(line);
}
