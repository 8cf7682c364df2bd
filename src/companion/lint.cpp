#include "companion/lint.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>

#include "model/option_facts.h"
#include "model/value_range.h"
#include "text/decode.h"
#include "text/display_width.h"
#include "text/help_text.h"
#include "text/wrap.h"

namespace {

// Columns a printed line takes: its display columns, a tab up to the next
// multiple of 8.
std::size_t printed_width(const std::string &line) {
  const std::string_view text(line);
  std::size_t width = 0, start = 0, tab;
  while ((tab = text.find('\t', start)) != std::string_view::npos) {
    width = ((width + display_width(text.substr(start, tab - start))) / 8 + 1) * 8;
    start = tab + 1;
  }
  return width + display_width(text.substr(start));
}

// The widest printed line of a help entry (C string contents).
std::size_t widest_printed_line(const std::string &contents) {
  const std::string text = decode_c_escapes(contents);
  std::size_t widest = 0, start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    widest = std::max(widest, printed_width(text.substr(start, end - start)));
    start = end + 1;
  }
  return widest;
}

std::string short_option(char name) { return quoted(std::string("-") + name, '\''); }

// Whether a help text, as the help prints it, shows nothing.
bool blank_text(const std::string &contents) {
  const std::string text = decode_c_escapes(contents);
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// The rules for one set of options: the program's, or those of one of its
// commands.  A command's findings name it before their text; its options,
// groups and modes are its own, and `program` is the program whose global
// options stand before the command word.
class linter {
 public:
  linter(const description &desc, const std::string &show_required, lint_report &report)
      : desc_(desc), show_required_(show_required), report_(report) {}
  linter(const command_entry &command, const description &program,
         const std::string &show_required, lint_report &report)
      : desc_(command.desc), show_required_(show_required), report_(report),
        program_(&program), scope_("command " + quoted(command.name, '\'') + ": ") {}

  void run() {
    index_options();
    for (const auto &entry : desc_.options) {
      const quillet_option &option = *entry;
      check_default(option);
      check_required_without_argument(option);
      check_occurrences(option);
      check_short_name(option);
      check_dependency(option);
      check_values(option);
      check_range(option);
      check_help_line(option);
    }
    check_groups();
    check_operands();
  }

 private:
  void warn(source_position where, const char *rule, std::string text) {
    report_.warnings.push_back({std::move(where), rule, scope_ + text});
  }
  void warn(const quillet_option &option, const char *rule, std::string text) {
    warn(option_position(desc_, option), rule, std::move(text));
  }

  // The automatic options stand before the `defined_options` of the
  // description itself.
  void index_options() {
    const std::size_t count = desc_.options.size();
    const std::size_t automatic = count > desc_.defined_options ? count - desc_.defined_options : 0;
    for (std::size_t i = 0; i < count; ++i) {
      const quillet_option &option = *desc_.options[i];
      if (option.long_name) by_name_.emplace(*option.long_name, &option);
      if (option.group_name) used_groups_.insert(*option.group_name);
      if (i < automatic) automatic_.insert(&option);
      if (i < automatic && option.long_name && !option.short_name) {
        if (*option.long_name == "help") help_without_short_ = &option;
        if (*option.long_name == "version") version_without_short_ = &option;
      }
    }
  }

  // A default stored for an option that is always given with its own
  // argument, or that takes no argument at all.  An optional argument
  // leaves the default in place when it is omitted, and an option of a
  // mode is required only while its mode is used.
  void check_default(const quillet_option &option) {
    if (!option.default_value) return;
    const std::string shown = quoted(*option.default_value);
    if (is_typed(option)) {
      if (option.required && !option.arg_optional && !option.mode_name)
        warn(option, "unused-default",
             "option " + option_name(option) + " is required, so its default " + shown +
                 " never applies");
    } else if (option.arg_type == ARG_NO) {
      warn(option, "unused-default",
           "option " + option_name(option) + " takes no argument, so its default " + shown +
               " never applies");
    }
  }

  // An option without argument that is required only because "optional"
  // was left out carries nothing: every command line must give it.  A
  // `required` the author wrote is meant, and an option of a mode is
  // required only while its mode is used.
  void check_required_without_argument(const quillet_option &option) {
    if (option.arg_type != ARG_NO || !option.required || option.required_explicit ||
        option.mode_name)
      return;
    warn(option, "required-without-argument",
         "option " + option_name(option) +
             " takes no argument and is required, so it must be given on every call (add "
             "\"optional\", or make it a flag)");
  }

  void check_occurrences(const quillet_option &option) {
    const occurrence_bounds &bounds = option.occurrences;
    if (!option.multiple || !bounds.min || !bounds.max || *bounds.min <= *bounds.max) return;
    warn(option, "impossible-occurrences",
         "option " + option_name(option) + " must occur at least " + std::to_string(*bounds.min) +
             " and at most " + std::to_string(*bounds.max) + " times, so it can never be given");
  }

  void check_short_name(const quillet_option &option) {
    if (option.short_name == '?')
      warn(option, "question-mark-short",
           "short option '-?' of " + option_name(option) +
               " is what getopt returns for an unknown option");
    const quillet_option *shadowed = nullptr;
    if (option.short_name == 'h') shadowed = help_without_short_;
    if (option.short_name == 'V') shadowed = version_without_short_;
    if (shadowed == &option) shadowed = nullptr;
    if (shadowed)
      warn(option, "shadowed-short",
           "short option " + short_option(option.short_name) + " of " + option_name(option) +
               " leaves the automatic " + option_name(*shadowed) + " without its short option");
    check_letter_of_program(option, shadowed);
  }

  // Before the command word a letter selects the program's option, after
  // it the command's: the same letter for two options of other long names
  // means one thing or the other by where it stands.  An option that
  // repeats a global option's long name and letter is the usual copy of it
  // for the command (a verbosity of its own); a long name repeated with
  // another letter fails as an unknown option at worst, never silently.
  // The command's automatic options take their letters unless the
  // command's own options do, so only the latter count; and the letter
  // that the command's automatic option `shadowed` lost is told already
  // when the program's option of that letter is the same automatic one.
  void check_letter_of_program(const quillet_option &option, const quillet_option *shadowed) {
    if (!program_ || !option.short_name || !option.long_name || automatic_.count(&option))
      return;
    for (const auto &global : program_->options)
      if (global->short_name == option.short_name && global->long_name &&
          *global->long_name != *option.long_name &&
          !(shadowed && global->long_name == shadowed->long_name)) {
        warn(option, "shadowed-global",
             "short option " + short_option(option.short_name) + " of " + option_name(option) +
                 " is " + option_name(*global) + " before the command");
        return;
      }
  }

  void check_dependency(const quillet_option &option) {
    if (!option.depends_on) return;
    auto found = by_name_.find(*option.depends_on);
    if (found == by_name_.end() || found->second == &option) return;
    const quillet_option &needed = *found->second;
    if (needed.hidden && !option.hidden)
      warn(option, "hidden-dependency",
           "option " + option_name(option) + " depends on the hidden option " +
               option_name(needed));
    if (option.mode_name && needed.mode_name && *option.mode_name != *needed.mode_name)
      warn(option, "cross-mode-dependency",
           "option " + option_name(option) + " of mode " + quoted(*option.mode_name, '\'') +
               " depends on " + option_name(needed) + " of mode " +
               quoted(*needed.mode_name, '\'') + ", so it can never be given");
    if (option.group_name && needed.group_name && *option.group_name == *needed.group_name)
      warn(option, "same-group-dependency",
           "option " + option_name(option) + " depends on " + option_name(needed) +
               " of its own group " + quoted(*option.group_name, '\'') +
               ", so it can never be given");
  }

  // A value listed twice can only ever select its first entry.  A value
  // that begins another one is selected by its whole text only: every
  // shorter abbreviation of it also abbreviates the longer value.  Numbers
  // are not abbreviated in practice, so only text and enum values count
  // for the second rule; a one-character value has no abbreviation to lose.
  void check_values(const quillet_option &option) {
    if (!has_accepted_values(option)) return;
    const std::vector<std::string> &values = option.accepted_values->values();
    std::vector<std::string> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    const bool abbreviated = option.arg_type == ARG_STRING || option.arg_type == ARG_ENUM;

    std::unordered_set<std::string> seen, repeated;
    for (const std::string &value : values) {
      if (!seen.insert(value).second) {
        if (repeated.insert(value).second)
          warn(option, "duplicate-value",
               "accepted value " + quoted(value) + " of " + option_name(option) +
                   " is listed more than once");
        continue;
      }
      if (!abbreviated || value.size() < 2) continue;
      // The values that begin with `value` follow it directly in byte order.
      auto next = std::upper_bound(sorted.begin(), sorted.end(), value);
      if (next != sorted.end() && next->compare(0, value.size(), value) == 0)
        warn(option, "prefix-value",
             "accepted value " + quoted(value) + " of " + option_name(option) +
                 " is a prefix of " + quoted(*next) + ", so no abbreviation selects it");
    }
  }

  // A range whose bounds meet leaves the option one value: a flag or a
  // constant says that better, and bounds that meet are more likely a slip.
  void check_range(const quillet_option &option) {
    if (!option.min_value || !option.max_value) return;
    const auto low = converted_value(*option.min_value, option.arg_type);
    const auto high = converted_value(*option.max_value, option.arg_type);
    if (!low || !high || compare_values(*low, *high) != 0) return;
    warn(option, "single-value-range",
         "the range of option " + option_name(option) + " (" + value_range_text(option) +
             ") holds one value only");
  }

  void check_help_line(const quillet_option &option) {
    const unsigned part = help_option_part_width(option);
    if (part >= help_max_description_column)
      warn(option, "long-option-part",
           "option " + option_name(option) + " needs " + std::to_string(part) +
               " columns in the help, so its description starts on the next line (" +
               std::to_string(help_max_description_column - 1) + " fit)");
    if (!column_) column_ = help_description_column(desc_.options);
    const std::size_t widest =
        widest_printed_line(generate_help_option_line(option, column_, show_required_));
    if (widest > wrap_last_column)
      warn(option, "wide-help-line",
           "the help of option " + option_name(option) + " has a line of " +
               std::to_string(widest) + " columns: a word too long to wrap passes column " +
               std::to_string(wrap_last_column));
  }

  // Groups carry no line of their own: their findings name the file only.
  void check_groups() {
    for (const auto &[name, group] : desc_.groups)
      if (group.required && !used_groups_.count(name))
        warn(description_position(desc_), "empty-required-group",
             "group " + quoted(name, '\'') +
                 " is required but has no options, so every command line fails");
  }

  // A help text that shows nothing still makes the help's block of the
  // operands, with the word alone in it.
  void check_operands() {
    if (!desc_.operands || !desc_.operands->help || !blank_text(*desc_.operands->help)) return;
    source_position where = description_position(desc_);
    where.line = desc_.operands->line;
    warn(where, "blank-operands-help",
         "operands " + quoted(desc_.operands->word, '\'') +
             " have a blank help text, so the help lists the word alone");
  }

  const description &desc_;
  const std::string &show_required_;
  lint_report &report_;
  const description *program_ = nullptr;  // set for a command
  const std::string scope_;               // "command 'NAME': " for a command
  std::unordered_map<std::string, const quillet_option *> by_name_;
  std::unordered_set<std::string> used_groups_;
  std::unordered_set<const quillet_option *> automatic_;
  const quillet_option *help_without_short_ = nullptr;
  const quillet_option *version_without_short_ = nullptr;
  unsigned column_ = 0;
};

// What only a program with commands can get wrong about its commands.
void check_commands(const description &desc, lint_report &report) {
  source_position where = description_position(desc);
  if (desc.command_optional_line > 0 && desc.commands.empty()) {
    where.line = desc.command_optional_line;
    report.warnings.push_back({where, "unused-commands-statement",
                               "the commands statement has no effect: the description has no "
                               "commands"});
  }
  for (const command_entry &command : desc.commands) {
    if (!blank_text(command.help)) continue;
    where.line = command.line;
    report.warnings.push_back(
        {where, "command-without-help",
         "command " + quoted(command.name, '\'') +
             " has no help text, so the list of commands shows its name alone"});
  }
}

}  // namespace

lint_report lint_description(const description &desc, const std::string &show_required) {
  lint_report report;
  linter(desc, show_required, report).run();
  check_commands(desc, report);
  for (const command_entry &command : desc.commands)
    linter(command, desc, show_required, report).run();
  std::stable_sort(report.warnings.begin(), report.warnings.end(),
                   [](const lint_warning &a, const lint_warning &b) {
                     return a.where.line < b.where.line;
                   });
  return report;
}

std::string lint_line(const lint_warning &warning) {
  return position_text(warning.where) + ": warning: " + warning.text + " [" + warning.rule + "]";
}

bool write_lint_report(std::ostream &out, const lint_report &report) {
  for (const lint_warning &warning : report.warnings) out << lint_line(warning) << '\n';
  return report.warned();
}
