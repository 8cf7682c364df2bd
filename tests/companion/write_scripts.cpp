// Writes the completion scripts of the shell tests: for the descriptions
// "prog" (values, modes, groups, hidden options), "hostile" (values, names
// and help texts full of shell syntax), "empty" (no option) and "multi" (a
// program with commands), <name>.bash, <name>.zsh and <name>.fish into the
// directory given as the only argument.  The descriptions are built as a
// finished description looks: the automatic options at the front, variable
// names derived.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "companion/completion.h"
#include "model/description.h"
#include "option_records.h"

namespace {

struct option_spec {
  const char *long_name;
  char short_name;
  const char *help;
  arg_type_code type = ARG_NO;
  std::vector<std::string> values = {};
};

quillet_option &add(description &desc, const option_spec &entry) {
  quillet_option &option =
      append_finished_option(desc.options, entry.long_name, entry.short_name, entry.help, entry.type);
  if (!entry.values.empty()) with_values(option, entry.values);
  return option;
}

// A member of a group or mode of `desc`, with its text as validation
// copies it.
quillet_option &group_member(quillet_option &option, const description &desc, const char *group) {
  return in_group(option, group, desc.groups.at(group).desc);
}

quillet_option &mode_member(quillet_option &option, const description &desc, const char *mode) {
  return in_mode(option, mode, desc.modes.at(mode).desc);
}

// Values of every kind, the three ways of taking an argument, a repeatable
// option, a flag, a group, two modes with a hidden member, a hidden option
// with an argument, and long names that share their first letters.
description prog() {
  description desc;
  desc.package = "prog";
  desc.version = "1.0";
  desc.groups["source"] = Group{"where the input comes from", false};
  desc.modes["client"] = Mode{"connect to a server"};
  desc.modes["server"] = Mode{"serve"};
  add(desc, {"help", 'h', "Print help and exit"});
  add(desc, {"full-help", 0, "Print help, including hidden options, and exit"});
  add(desc, {"version", 'V', "Print version and exit"});
  add(desc, {"format", 'f', "Output format", ARG_STRING, {"json", "xml", "yaml"}});
  add(desc, {"level", 'l', "Level", ARG_ENUM, {"low", "lower", "high"}});
  add(desc, {"output", 'o', "Output file", ARG_STRING});
  add(desc, {"count", 'c', "How many", ARG_INT});
  add(desc, {"verbose", 'v', "More output"}).multiple = true;
  add(desc, {"quiet", 'q', "Less output", ARG_FLAG}).flag_default = false;
  add(desc, {"color", 0, "When to colour", ARG_STRING, {"always", "never", "auto"}})
      .arg_optional = true;
  add(desc, {"log", 'L', "Log file", ARG_STRING}).arg_optional = true;
  add(desc, {"secret", 'S', "Secret level", ARG_INT}).hidden = true;
  group_member(add(desc, {"stdin", 0, "Read standard input"}), desc, "source");
  group_member(add(desc, {"path", 'P', "Read a file", ARG_STRING}), desc, "source");
  mode_member(add(desc, {"port", 'p', "Port to serve", ARG_INT}), desc, "server");
  mode_member(add(desc, {"bind", 'b', "Address", ARG_STRING, {"localhost", "any"}}), desc,
          "server");
  mode_member(add(desc, {"connect", 'C', "Server", ARG_STRING, {"alpha", "beta"}}), desc,
          "client");
  quillet_option &trace = add(desc, {"trace", 0, "Trace the connection"});
  mode_member(trace, desc, "client");
  trace.hidden = true;
  return desc;
}

// Texts as the reader keeps them: C escapes as written (\" \\ \t), and a
// line feed that the reader made of \n.
description hostile() {
  description desc;
  desc.package = "hostile";
  add(desc, {"help", 'h', "Print help and exit"});
  add(desc, {"value", 'x',
             "Runs $(touch pwned3) and `touch pwned4`; it's \\\"quoted\\\" [a]:b \\\\ c\\td",
             ARG_STRING,
             {"$(touch pwned1)", "`touch pwned2`", "it's", "say \\\"hi\\\"", "a:b", "[x]",
              "semi;colon", "back\\\\slash", "new\nline", "tab\\there", "*glob?", "~home",
              "!bang", "#hash", "a b"}});
  add(desc, {"x[1]:y", 0, "Colon $(touch pwned5) 'name'"});
  add(desc, {"it's", 0, "Quote in the name"});
  add(desc, {"back\\\\slash", 0, "Backslash in the name"});
  return desc;
}

// No option at all (as with --no-help and --no-version).
description empty() {
  description desc;
  desc.package = "empty";
  return desc;
}

// A program with commands: "build" and "build-all" share their first
// letters, "run" has no purpose; each has options of its own, and --jobs
// is an option of two of them with different arguments.  The program's own
// options before the command take no argument, a required one (--config)
// or an optional one (--color); --help is the program's and build's.
description multi() {
  description desc;
  desc.package = "multi";
  add(desc, {"help", 'h', "Print help and exit"});
  add(desc, {"version", 'V', "Print version and exit"});
  add(desc, {"verbose", 'v', "More output"}).multiple = true;
  add(desc, {"config", 'c', "Configuration file", ARG_STRING});
  add(desc, {"color", 0, "When to colour", ARG_STRING, {"always", "never"}}).arg_optional = true;
  return desc;
}

description multi_build() {
  description desc;
  desc.package = "multi build";
  desc.purpose = "Build one \\\"target\\\"";
  add(desc, {"help", 'h', "Print help and exit"});
  add(desc, {"jobs", 'j', "Parallel jobs", ARG_INT});
  add(desc, {"target", 't', "What to build", ARG_STRING, {"all", "clean"}});
  return desc;
}

description multi_build_all() {
  description desc;
  desc.purpose = "Build everything";
  add(desc, {"keep-going", 'k', "Go on after an error"});
  return desc;
}

description multi_run() {
  description desc;
  add(desc, {"jobs", 'j', "How to run", ARG_STRING, {"serial", "parallel"}});
  add(desc, {"verbose", 'v', "More output"}).multiple = true;
  return desc;
}

bool write(const std::string &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::cerr << "write_scripts: cannot write " << path << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::cerr << "usage: write_scripts DIRECTORY\n";
    return 1;
  }
  const std::string dir = argv[1];
  const description build = multi_build(), build_all = multi_build_all(), run = multi_run();
  const completion_subcommand commands[] = {
      {"build", &build}, {"build-all", &build_all}, {"run", &run}};
  bool ok = true;
  for (const auto &entry : {std::make_pair("prog", prog()), std::make_pair("hostile", hostile()),
                            std::make_pair("empty", empty()), std::make_pair("multi", multi())}) {
    completion_options options{entry.first, {}};
    if (std::string(entry.first) == "multi")
      options.subcommands.assign(std::begin(commands), std::end(commands));
    ok = write(dir + "/" + entry.first + ".bash", completion_bash(entry.second, options)) && ok;
    ok = write(dir + "/" + entry.first + ".zsh", completion_zsh(entry.second, options)) && ok;
    ok = write(dir + "/" + entry.first + ".fish", completion_fish(entry.second, options)) && ok;
  }
  return ok ? 0 : 1;
}
