#include "gen/literal_length_check.h"

#include <set>
#include <string>
#include <vector>

#include "gen/usage_settings.h"
#include "model/c_names_check.h"
#include "model/internal_error.h"
#include "model/option_facts.h"
#include "text/decode.h"
#include "text/help_text.h"
#include "text/usage_text.h"

namespace {

std::string option_name(const quillet_option &option) {
  return quoted_text(option.long_name ? *option.long_name : "");
}

class length_checker {
 public:
  length_checker(const description &desc, diagnostics &sink) : desc_(desc), sink_(sink) {}

  // `contents` as C string contents (escapes as written), after `fixed`
  // characters of the literal that the generated code writes before it.
  void contents(const std::string &contents, const std::string &what, int line,
                std::size_t fixed = 0) {
    // An escape is never shorter than the character it stands for.
    if (fixed + contents.size() <= c99_string_literal_limit) return;
    characters(fixed + decode_c_escapes(contents).size(), what, line);
  }

  void characters(std::size_t length, const std::string &what, int line) {
    if (length <= c99_string_literal_limit) return;
    const std::string message = what + " would make a string of " + std::to_string(length) +
                                " characters, over the " +
                                std::to_string(c99_string_literal_limit) +
                                " that C99 compilers must accept";
    // A line that several views share, or a heading that stands once in
    // each, is reported once.
    if (reported_.insert(message).second)
      sink_.report(description_place(desc_, line, sink_) + message);
  }

  bool sound() const { return reported_.empty(); }

 private:
  const description &desc_;
  diagnostics &sink_;
  std::set<std::string> reported_;
};

// What a help line shows, as messages name it, and the line to report.
std::string help_line_text(const help_line_origin &origin, const description &desc,
                           int &line) {
  const quillet_option &option = *origin.option;
  line = option.def_line;
  switch (origin.kind) {
    case help_line_kind::section:
      return "the heading of section " + quoted_text(option.section.value_or(""));
    case help_line_kind::group: {
      const std::string name = option.group_name.value_or("");
      const auto group = desc.groups.find(name);
      if (group != desc.groups.end() && group->second.def_line) line = group->second.def_line;
      return "the heading of group " + quoted_text(name);
    }
    case help_line_kind::mode: {
      const std::string name = option.mode_name.value_or("");
      const auto mode = desc.modes.find(name);
      if (mode != desc.modes.end() && mode->second.def_line) line = mode->second.def_line;
      return "the heading of mode " + quoted_text(name);
    }
    case help_line_kind::text_before: return "the text before option " + option_name(option);
    case help_line_kind::option: return "the help line of option " + option_name(option);
    case help_line_kind::details: return "the details of option " + option_name(option);
    case help_line_kind::text_after: return "the text after option " + option_name(option);
  }
  return std::string();
}

// The lines are measured as computed; only a view with a line too long is
// computed again with the origins of its lines, to name them.
void check_help_view(length_checker &check, const description &desc,
                     const generator_options &options, const std::vector<std::string> &lines,
                     bool show_hidden, bool show_details) {
  std::vector<help_line_origin> origins;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An escape is never shorter than the character it stands for.
    if (lines[i].size() <= c99_string_literal_limit) continue;
    const std::size_t length = decode_c_escapes(lines[i]).size();
    if (length <= c99_string_literal_limit) continue;
    if (origins.empty())
      generate_help_option_list(desc.options, desc.groups, desc.modes, options.strict_hidden,
                                options.show_required, show_hidden, show_details, &origins);
    // The operands block and the commands block follow the options' lines:
    // each an empty line, the heading, then its lines.
    const std::size_t operand_lines = generate_operand_help_lines(desc).size();
    const std::size_t command_lines = desc.commands.empty() ? 0 : desc.commands.size() + 2;
    if (origins.size() + operand_lines + command_lines != lines.size()) QUILLET_INTERNAL_ERROR();
    int line = 0;
    if (i >= origins.size() && i < origins.size() + operand_lines) {
      check.characters(length, "the help line of the operands", desc.operands->line);
      continue;
    }
    if (i >= origins.size()) {
      const command_entry &command = desc.commands[i - origins.size() - operand_lines - 2];
      check.characters(length, "the help line of command " + quoted_text(command.name),
                       command.line);
      continue;
    }
    const std::string what = help_line_text(origins[i], desc, line);
    check.characters(length, what, line);
  }
}

}  // namespace

bool check_literal_lengths(const description &desc, const generator_options &options,
                           const help_views &views, diagnostics &sink) {
  length_checker check(desc, sink);

  // The tool's texts are raw and come from no statement; the description's
  // keep their escapes.
  const description::statement_lines &lines = desc.lines;
  if (options.set_package)
    check.characters(options.set_package->size(), "the package", 0);
  else if (desc.package)
    check.contents(*desc.package, "the package", lines.package);
  if (options.set_version)
    check.characters(options.set_version->size(), "the version", 0);
  else if (desc.version)
    check.contents(*desc.version, "the version", lines.version);
  check.contents(generate_wrapped_text(desc.purpose), "the purpose", lines.purpose);
  check.contents(generate_wrapped_text(desc.description_text), "the description",
                 lines.description);
  check.contents(generate_wrapped_text(desc.versiontext), "the versiontext", lines.versiontext);
  // The usage follows "Usage: " in its literal.  (Without a package the
  // literal also takes the package macro, whose length is the program's.)
  // The line made of the options stems from no single statement.
  check.contents(generate_usage_string(desc.options, build_mode_option_map(desc.options),
                                       usage_settings_of(desc, options)),
                 desc.usage ? "the usage" : "the usage line made of the options",
                 desc.usage ? lines.usage : 0, std::string("Usage: ").size());

  check_help_view(check, desc, options, views.plain, false, false);
  check_help_view(check, desc, options, views.full, true, false);
  check_help_view(check, desc, options, views.detailed, true, true);

  for (const auto &record : desc.options) {
    const quillet_option &option = *record;
    if (has_accepted_values(option))
      for (const std::string &value : option.accepted_values->values())
        check.contents(value, "an accepted value of option " + option_name(option),
                       option.def_line);
    if (option.default_value)
      check.contents(*option.default_value, "the default value of option " + option_name(option),
                     option.def_line);
  }
  return check.sound();
}
