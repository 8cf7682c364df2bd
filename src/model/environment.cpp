/*
 * Checks the environment variables that the options of one description read. Each option with a
 * variable goes through three tests in turn: the form of the name, whether the option is a help or
 * version one, and whether an earlier option reads the same variable. A failed test is reported
 * and the loop goes on, so one run shows the problems of all options.
 */
#include "model/environment.h"

#include <map>
#include <new>

#include "model/c_names_check.h"

namespace {

// Explicit ranges keep the result independent of the locale.
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The options that the parse loop may answer itself, whatever the tool
// options: taking one of them from the environment would print a help or
// the version on every run.
bool is_help_or_version_name(const std::string &name) {
  return name == "help" || name == "full-help" || name == "detailed-help" || name == "version";
}

void report_at(diagnostics &sink, const quillet_option &option, const std::string &message) {
  sink.report(sink.place(option.def_file.get(), option.def_line) + message);
}

}  // namespace

bool is_environment_name(const std::string &name) {
  if (name.empty() || !is_letter(name[0])) return false;
  for (char c : name)
    if (!is_letter(c) && !is_digit(c)) return false;
  return true;
}

bool check_environment_variables(const description &desc, diagnostics &sink) {
  bool sound = true;
  try {
    // Maps each accepted variable to its first reader. It lives for one call, so descriptions
    // checked separately can share a variable.
    std::map<std::string, const quillet_option *> readers;
    for (const auto &entry : desc.options) {
      const quillet_option &option = *entry;
      if (!reads_environment(option)) continue;
      const std::string &name = *option.env;
      if (!is_environment_name(name)) {
        report_at(sink, option,
                  "invalid environment variable name " + quoted_text(name) +
                      ": letters, digits and '_', not starting with a digit");
        sound = false;
        continue;
      }
      // An option without a long name compares as empty and passes, so the message below always
      // has a long name to show.
      if (is_help_or_version_name(option.long_name.value_or(""))) {
        report_at(sink, option,
                  "option '--" + *option.long_name + "' cannot read an environment variable");
        sound = false;
        continue;
      }
      // On a duplicate the map keeps the first reader, so a third option is also reported against
      // the first.
      const auto taken = readers.emplace(name, &option);
      if (!taken.second) {
        const quillet_option &first = *taken.first->second;
        report_at(sink, option,
                  "environment variable " + quoted_text(name) + " is read by option '--" +
                      first.long_name.value_or("") + "' already (line " +
                      std::to_string(first.def_line) + ")");
        sound = false;
      }
    }
  } catch (const std::bad_alloc &) {
    // Problems reported before memory ran out stay reported, and the check still fails.
    sink.report("quillet: not enough memory");
    return false;
  }
  return sound;
}
