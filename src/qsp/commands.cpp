/*
 * Runs each qsp command and turns its outcome into an exit status. The commands that read one
 * description share a path: the operand count is checked, then with_description loads the file,
 * refuses an output that would replace it, calls the command's lambda for the text and writes that
 * text. Completion first loads the descriptions named by --subcommand, and diff, which needs two
 * descriptions, does the same steps itself. The status starts at 1, so a check that fails early,
 * having printed its message, needs no further code to make the command fail.
 */
#include "qsp/commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "companion/completion.h"
#include "companion/diff.h"
#include "companion/json.h"
#include "companion/lint.h"
#include "companion/man_page.h"
#include "companion/markdown.h"
#include "companion/page_date.h"
#include "companion/pot.h"
#include "qsp/model_options.h"

namespace {

// The words that are no options must be exactly `count`.
template <class Args>
bool operands_are(const Args &args, unsigned count, const char *command, const char *what) {
  if (args.inputs_num == count) return true;
  std::fprintf(stderr, "%s: expected %s\nRun %s --help to see the list of options.\n", command,
               what, command);
  return false;
}

// A manual section is a digit and then letters: 1, 3p, 8x.
bool section_sound(const char *command, const std::string &section) {
  // The emptiness test comes first because section[0] and begin() + 1 need at least one character.
  // A lone digit passes, since all_of holds for an empty range. "3p" passes, while "10" fails
  // because its second character is no letter.
  const bool sound = !section.empty() && section[0] >= '0' && section[0] <= '9' &&
                     std::all_of(section.begin() + 1, section.end(), [](char c) {
                       return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                     });
  if (!sound)
    std::fprintf(stderr, "%s: --section wants a manual section (a digit, then letters: 1, 3p), "
                         "not '%s'\n", command, section.c_str());
  return sound;
}

// The date of the page: --date as given, else the day SOURCE_DATE_EPOCH
// names, else today.  Nothing, after the report, when the variable is set
// but names no day.
std::optional<std::string> page_date_of(const char *command, const qsp_args_man &args) {
  // A given --date wins before the environment is looked at, so a malformed SOURCE_DATE_EPOCH is
  // no error then.
  if (args.date_given) return std::string(args.date_arg);
  const char *epoch = std::getenv("SOURCE_DATE_EPOCH");
  // Only an unset variable falls back to today; one that is set, even to an empty text, goes
  // through page_date_of_epoch.
  if (!epoch) return page_date(std::time(nullptr));
  std::optional<std::string> day = page_date_of_epoch(epoch);
  if (!day)
    std::fprintf(stderr, "%s: SOURCE_DATE_EPOCH='%s' is no date: it must be a number of "
                         "seconds since 1970-01-01 in decimal digits, up to the year 9999\n",
                 command, epoch);
  return day;
}

// The sections of the include file of --include, when it is given.  False,
// after the report, when the file cannot be read or breaks the format.
bool include_of(const char *command, const qsp_args_man &args, man_include &include) {
  // Without --include, `include` stays as the caller made it, and that counts as success.
  if (!args.include_given) return true;
  std::string text;
  std::FILE *file = std::fopen(args.include_arg, "rb");
  bool read = file != nullptr;
  if (file) {
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    // fread returns 0 both at the end of the file and on an error, so ferror has to tell them
    // apart; otherwise a file read only in part would pass as complete. It must be asked before
    // fclose, which ends the use of the stream.
    read = !std::ferror(file);
    std::fclose(file);
  }
  if (!read) {
    std::fprintf(stderr, "%s: cannot read the include file %s: %s\n", command,
                 args.include_arg, std::strerror(errno));
    return false;
  }
  man_include_problem problem;
  if (read_man_include(text, include, problem)) return true;
  std::fprintf(stderr, "%s: %s:%d: %s\n", command, args.include_arg, problem.line,
               problem.message.c_str());
  return false;
}

// A command's run once its own options are parsed: the description read,
// the text made, the text written.  `make` returns the text, or nothing
// when it failed (it has said why; nothing is written and the status is
// 1), and may set the status a successful write ends with.
template <class Args, class Make>
int with_description(const char *command, const Args &args, const char *path, Make make) {
  // The options borrow their text pointers from `args`, which therefore has to outlive this call.
  const model_options options = model_options_of(args);
  description desc;
  quillet_args_info tool;
  int status = load_for_command(path, options, desc, tool);
  // This runs before `make`, so a clash between input and output costs no rendering and leaves the
  // input file untouched.
  if (status == 0 && !output_spares_input(command, options, path)) status = 1;
  if (status == 0) {
    // `result` is kept apart from the write's status so that it can only replace a success. With
    // lint --werror, `make` sets it to 1 and still returns the report: the report is written, and
    // then the command ends with 1. A failed write keeps its own status.
    int result = 0;
    const std::optional<std::string> text = make(desc, tool, options, result);
    status = text ? write_command_output(options, *text) : 1;
    if (status == 0) status = result;
  }
  // Reached on every return path of the steps above. It is valid even after a failed load, because
  // load_for_command initialises `tool` before anything in it can fail.
  cmdline_parser_free(&tool);
  return status;
}

// Reads the descriptions of the --subcommand NAME=FILE words into
// `descriptions`, as the command's own description is read, and names them
// in `subcommands`.  Returns 0 or the status of the first failure.
int load_subcommands(const char *command, const qsp_args_completion &args,
                     const model_options &options,
                     std::deque<description> &descriptions,
                     std::vector<completion_subcommand> &subcommands) {
  for (unsigned i = 0; i < args.subcommand_given; ++i) {
    const std::string word = args.subcommand_arg[i];
    // The first '=' splits the word, so a file name may contain others: "add=a=b" gives the name
    // "add" and the file "a=b".
    const std::size_t equals = word.find('=');
    // Both sides must have text: "=file" has its '=' at position 0, and in "add=" the position 3
    // plus 1 equals the size 4.
    if (equals == std::string::npos || equals == 0 || equals + 1 == word.size()) {
      std::fprintf(stderr, "qsp completion: --subcommand wants NAME=FILE, not '%s'\n",
                   word.c_str());
      return 1;
    }
    quillet_args_info tool;
    // A deque keeps its elements in place when it grows at the end, so the pointers stored in
    // `subcommands` stay valid. A vector could move its elements and leave them dangling.
    descriptions.emplace_back();
    const int status =
        load_for_command(word.c_str() + equals + 1, options, descriptions.back(), tool);
    // Freed before the status is tested, so that a failed load releases its options too. The
    // merged options of a subcommand are not used any further.
    cmdline_parser_free(&tool);
    if (status != 0) return status;
    // The output must spare the subcommand files as well as the command's own description, which
    // with_description checks later.
    if (!output_spares_input(command, options, word.substr(equals + 1))) return 1;
    subcommands.push_back({word.substr(0, equals), &descriptions.back()});
  }
  return 0;
}

}  // namespace

int run_man(const qsp_args_man &args) {
  const char *const command = "qsp man";
  int status = 1;
  std::optional<std::string> date;
  man_options man;
  // The checks run from left to right and stop at the first that fails, before the description is
  // read. `date` is assigned within the chain, so the lambda can dereference it without a test.
  if (operands_are(args, 1, command, "one description file") &&
      section_sound(command, args.section_arg) && (date = page_date_of(command, args)) &&
      include_of(command, args, man.include))
    status = with_description(
        command, args, args.inputs[0],
        [&args, &date, &man, command](const description &desc,
                                      const quillet_args_info &tool, const model_options &,
                                      int &) -> std::optional<std::string> {
          man.section = args.section_arg;
          man.date = *date;
          if (args.source_given) man.source = args.source_arg;
          if (args.manual_given) man.manual = args.manual_arg;
          // `tool` holds the options after the merge, so strict hiding asked for in the
          // description's args text overrides --all just as the command line's does.
          man.include_hidden = args.all_given && !tool.strict_hidden_given;
          man.operands = operands_word(tool);
          if (args.name_given) man.name = args.name_arg;
          man.exit_status = args.exit_status_given;
          // The qsp options do not set these three, so they differ from their defaults only
          // through the description's args text.
          man.exits = {!tool.no_handle_help_given, !tool.no_handle_version_given,
                       !tool.no_handle_error_given};
          if (args.for_command_given) {
            man.command = args.for_command_arg;
            // This check needs the loaded description, so it cannot join the ones made before the
            // load. Returning nothing makes with_description end with 1 and write nothing.
            const std::string problem = man_command_problem(desc, man.command);
            if (!problem.empty()) {
              std::fprintf(stderr, "%s: --for-command: %s\n", command, problem.c_str());
              return std::nullopt;
            }
          }
          return render_man_page(desc, man);
        });
  return status;
}

int run_markdown(const qsp_args_markdown &args) {
  const char *const command = "qsp markdown";
  int status = 1;
  if (operands_are(args, 1, command, "one description file"))
    status = with_description(command, args, args.inputs[0],
                              [&args](const description &desc, const quillet_args_info &tool,
                                      const model_options &, int &)
                                  -> std::optional<std::string> {
                                markdown_options markdown;
                                // As for the manual page, --all yields to strict hiding from
                                // either the command line or the description.
                                markdown.include_hidden =
                                    args.all_given && !tool.strict_hidden_given;
                                markdown.operands = operands_word(tool);
                                return render_markdown(desc, markdown);
                              });
  return status;
}

int run_json(const qsp_args_json &args) {
  const char *const command = "qsp json";
  int status = 1;
  if (operands_are(args, 1, command, "one description file"))
    status = with_description(command, args, args.inputs[0],
                              [&args](const description &desc, const quillet_args_info &,
                                      const model_options &, int &)
                                  -> std::optional<std::string> {
                                json_options json;
                                json.pretty = !args.compact_given;
                                return render_json(desc, json);
                              });
  return status;
}

int run_completion(const qsp_args_completion &args) {
  const char *const command = "qsp completion";
  int status = 1;
  if (operands_are(args, 2, command, "a shell (bash, zsh or fish) and one description file")) {
    const std::string shell = args.inputs[0];
    // All three generators have the same signature, so one pointer holds the choice; null marks an
    // unknown shell, which is reported before any file is read.
    std::string (*script)(const description &, const completion_options &) =
        shell == "bash" ? completion_bash
        : shell == "zsh" ? completion_zsh
        : shell == "fish" ? completion_fish
                          : nullptr;
    // Owns the descriptions that completion.subcommands points to, so it must live until the
    // script has been made.
    std::deque<description> descriptions;
    completion_options completion;
    if (args.command_given) completion.command = args.command_arg;
    if (!script)
      std::fprintf(stderr, "%s: unknown shell '%s' (bash, zsh or fish)\n", command,
                   shell.c_str());
    else
      status = load_subcommands(command, args, model_options_of(args), descriptions,
                                completion.subcommands);
    // A failed subcommand load skips this call, and its status becomes the command's.
    if (script && status == 0)
      status = with_description(
          command, args, args.inputs[1],
          [script, &completion](const description &desc, const quillet_args_info &,
                                const model_options &, int &) -> std::optional<std::string> {
            // Caught inside the lambda so that with_description still frees its tool options and
            // returns 1.
            try {
              return script(desc, completion);
            } catch (const std::invalid_argument &error) {
              std::fprintf(stderr, "qsp completion: %s\n", error.what());
              return std::nullopt;
            }
          });
  }
  return status;
}

int run_lint(const qsp_args_lint &args) {
  const char *const command = "qsp lint";
  int status = 1;
  if (operands_are(args, 1, command, "one description file"))
    status = with_description(command, args, args.inputs[0],
                              [&args](const description &desc, const quillet_args_info &tool,
                                      const model_options &, int &result)
                                  -> std::optional<std::string> {
                                // An absent mark becomes an empty text, because a std::string
                                // cannot be built from a null pointer.
                                const std::string show_required =
                                    tool.show_required_given && tool.show_required_arg
                                        ? tool.show_required_arg
                                        : "";
                                std::ostringstream out;
                                const bool warned =
                                    write_lint_report(out, lint_description(desc, show_required));
                                // Sets the final status rather than returning nothing, so the
                                // warnings are still written.
                                if (warned && args.werror_given) result = 1;
                                return out.str();
                              });
  return status;
}

int run_diff(const qsp_args_diff &args) {
  const char *const command = "qsp diff";
  int status = 1;
  if (operands_are(args, 2, command, "the old and the new description file")) {
    const model_options options = model_options_of(args);
    description old_desc, new_desc;
    quillet_args_info old_tool, new_tool;
    status = load_for_command(args.inputs[0], options, old_desc, old_tool);
    // The comparison needs only the descriptions, so each set of tool options is freed right after
    // its load. `new_tool` is freed inside the branch because it is never initialised when the
    // first load fails.
    cmdline_parser_free(&old_tool);
    if (status == 0) {
      status = load_for_command(args.inputs[1], options, new_desc, new_tool);
      cmdline_parser_free(&new_tool);
    }
    // Either input could be the output file, so both are checked, stopping at the first clash.
    for (unsigned i = 0; status == 0 && i < 2; ++i)
      if (!output_spares_input(command, options, args.inputs[i])) status = 1;
    if (status == 0) {
      std::ostringstream out;
      const bool breaks = write_diff_report(out, diff_descriptions(old_desc, new_desc));
      status = write_command_output(options, out.str());
      // A breaking change ends with 1 after the report is written, the same status as a failed
      // write.
      if (status == 0 && breaks) status = 1;
    }
  }
  return status;
}

int run_pot(const qsp_args_pot &args) {
  const char *const command = "qsp pot";
  int status = 1;
  if (!operands_are(args, 1, command, "one description file")) return status;
  // The creation date: the moment SOURCE_DATE_EPOCH names, else now.
  pot_options pot;
  pot.path = args.inputs[0];
  // The date is settled before the description is read, so a bad variable ends the command without
  // touching the input.
  const char *epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (!epoch) {
    pot.creation_date = pot_date(std::time(nullptr));
  } else if (std::optional<std::string> date = pot_date_of_epoch(epoch)) {
    pot.creation_date = *date;
  } else {
    std::fprintf(stderr, "%s: SOURCE_DATE_EPOCH='%s' is no date: it must be a number of "
                         "seconds since 1970-01-01 in decimal digits, up to the year 9999\n",
                 command, epoch);
    return status;
  }
  return with_description(command, args, args.inputs[0],
                          [&pot](const description &desc, const quillet_args_info &tool,
                                 const model_options &, int &) -> std::optional<std::string> {
                            // The mark is known only after the merge, so it is filled in here;
                            // without one, pot_options keeps its default.
                            if (tool.show_required_given && tool.show_required_arg)
                              pot.required_mark = tool.show_required_arg;
                            return render_pot(desc, pot);
                          });
}
