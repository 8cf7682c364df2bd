// Finished descriptions for the documentation outputs, built directly as
// the reader and finalisation would leave them: automatic options at the
// front, variable names set, texts kept as written (C escapes included).
#ifndef QUILLET_TESTS_COMPANION_DESCRIPTIONS_H
#define QUILLET_TESTS_COMPANION_DESCRIPTIONS_H

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/description.h"
#include "option_records.h"

namespace companion_fixtures {

// A word counter, after the sample description of tests/cases/header.cases:
// a flag, a number with a default, a string with accepted values and a
// default, and one with an argument label.
inline description sample() {
  description desc = described_in("sample.qsp");
  desc.package = "sample";
  desc.version = "1.0";
  desc.purpose = "Count the words of the given files";
  define(desc, "lines", 'l', 6, ARG_FLAG, 0, "count lines instead of words").flag_default = false;
  quillet_option &min_len =
      define(desc, "min-len", 'm', 7, ARG_INT, 0, "ignore words shorter than this");
  with_default(min_len, "1");
  quillet_option &format = define(desc, "format", 'f', 8, ARG_STRING, 0, "output format");
  with_values(format, {"plain", "json"});
  with_default(format, "plain");
  quillet_option &output =
      define(desc, "output", 'o', 9, ARG_STRING, 0, "write the counts to this file");
  output.type_label = "FILE";
  finished(desc);
  return desc;
}

// Every element a reference shows: a description and version text, groups
// (required or not, with and without description), modes, a multiple option
// with each kind of bound, a dependency, hidden options with free texts, a
// required option, an optional argument, details and sections.
inline description every_element() {
  description desc = described_in("tar.qsp");
  desc.package = "tar-lite";
  desc.version = "2.1";
  desc.purpose = "Store and extract\nfiles";
  desc.description_text =
      "Keeps files in one archive.\n\nRun it with one mode at a time:\n  create or extract.";
  desc.versiontext = "Copyright 2026 the authors.\nNo warranty.";
  desc.groups["compression"] = Group{"how to pack", false};
  desc.groups["target"] = Group{"", true};
  desc.modes["create"] = Mode{"make an archive"};
  desc.modes["extract"] = Mode{""};

  quillet_option &file = define(desc, "file", 'f', 10, ARG_STRING, 1, "archive file");
  file.type_label = "ARCHIVE";
  in_section(file, "Common");
  quillet_option &verbose = define(desc, "verbose", 'v', 11, ARG_NO, 0, "more output");
  multiple(verbose, {}, 3);
  in_section(verbose, "Common");
  quillet_option &trace = define(desc, "trace", 0, 12, ARG_NO, 0, "trace every call");
  trace.hidden = true;
  trace.text_after = "Tracing is for developers.";
  in_section(trace, "Common");

  quillet_option &gzip = define(desc, "gzip", 'z', 16, ARG_NO, 0, "pack with gzip");
  in_group(gzip, "compression", "how to pack");
  in_section(gzip, "Packing", "How members are stored.");
  quillet_option &level = define(desc, "level", 'L', 17, ARG_INT, 0, "compression level");
  in_group(level, "compression", "how to pack");
  level.arg_optional = true;
  with_default(level, "6");
  in_section(level, "Packing", "How members are stored.");
  quillet_option &to = define(desc, "to", 't', 18, ARG_STRING, 0, "extract into");
  in_group(to, "target", "");
  in_section(to, "Packing", "How members are stored.");

  quillet_option &add = define(desc, "add", 'a', 22, ARG_STRING, 1, "add a member");
  in_mode(add, "create", "make an archive");
  multiple(add, 1, {});
  add.details = "Members are added\nin the order given.";
  in_section(add, "Modes");
  quillet_option &exclude = define(desc, "exclude", 0, 23, ARG_STRING, 0, "leave a member out");
  in_mode(exclude, "create", "make an archive");
  multiple(exclude, 2, 4);
  exclude.depends_on = "add";
  in_section(exclude, "Modes");
  quillet_option &member = define(desc, "member", 'm', 24, ARG_STRING, 0, "member to extract");
  in_mode(member, "extract", "");
  multiple(member, 2, 2);
  member.depends_on = "file";
  member.text_before = "Members are named as stored.";
  in_section(member, "Modes");

  finished(desc, {true, true, true, true});
  return desc;
}

// Texts and names that are markup in roff or Markdown, and C escapes.
inline description hostile() {
  description desc;
  desc.package = "evil-prog";
  desc.version = "0.1-\\\"beta\\\"";
  desc.purpose = ".TH not a title \\\\ really";
  // One paragraph for each line-start case; the long paragraph is broken
  // right before ".dotted" in the manual page.
  desc.description_text =
      ".SH FAKE\n\n'quoted line\n\n\\\\fBnot bold\\\\fR -- and \\\\e\n\n# not a heading\n\n"
      "- not a list\n\n1. not a list either\n\n2) nor this\n\n+ plus\n\n===\n\n"
      "<b>html</b> &amp; *em* _em_ `code` [link](x) | pipe ~~strike~~ $math$\n"
      "   indented\\tand\\ttabbed   \n\n"
      "word word word word word word word word word word word word word word word word "
      ".dotted 'quoted\n\ncaf\\303\\251 \\xff end";
  quillet_option &dotted = define(desc, "dot-opt", 'd', 3, ARG_STRING, 0, ".starts with a dot");
  dotted.type_label = "\\\"ARG\\\"";
  with_default(dotted, "-\\\\x");
  dotted.details = "'starts with a quote\n\n.and a dot";
  quillet_option &choice = define(desc, "choice", 0, 5, ARG_STRING, 1, "a `tick` and **stars**");
  with_values(choice, {"a,b", "`x`", "*", "", " pad "});
  quillet_option &dep = define(desc, "x-y", 'x', 7, ARG_NO, 0, "needs --dot-opt");
  dep.depends_on = "dot-opt";
  in_section(dep, "-- odd \"section\" \\\\");
  dep.text_before = ".text before\n\n'second";
  finished(desc);
  return desc;
}

// The texts and options of src/tool/cmdline.qsp as the reader leaves them
// (the scanner has turned each \n into a line feed and joined the continued
// lines), with the version the build sets; the options stand two lines
// apart from the file's first option on, not at the file's own lines.
inline description tool() {
  description desc = described_in("src/tool/cmdline.qsp");
  desc.package = "quillet";
  desc.version = "1.0";
  desc.purpose =
      "This program generates a C function that uses getopt_long function\n"
      "to parse the command line options, validate them and fill a struct.";
  desc.usage = "quillet [OPTIONS]...";
  desc.args = "--string-parser --no-handle-help --no-handle-version --no-handle-error --unamed-opts";
  int line = 21;
  std::string section = "Main options";
  auto option = [&](const std::string &long_name, char short_name, const std::string &help,
                    arg_type_code type = ARG_NO, const char *label = nullptr,
                    const char *default_value = nullptr) -> quillet_option & {
    quillet_option &added = define(desc, long_name, short_name, line, type, 0, help);
    line += 2;
    if (label) added.type_label = label;
    if (default_value) with_default(added, default_value);
    in_section(added, section);
    return added;
  };
  option("input", 'i', "input file (default std input)", ARG_STRING, "filename").text_before = "";
  option("func-name", 'f', "name of generated function", ARG_STRING, "name", "cmdline_parser");
  option("arg-struct-name", 'a', "name of generated args info struct", ARG_STRING, "name",
         "quillet_args_info");
  option("file-name", 'F', "name of generated file", ARG_STRING, "name", "cmdline");
  option("output-dir", 0, "output directory", ARG_STRING, "path").details =
      "\nif this option is not specified, the files are generated in the current directory.\n";
  option("header-output-dir", 0, "header output directory", ARG_STRING, "path");
  option("src-output-dir", 0, "source output directory", ARG_STRING, "path");
  option("c-extension", 'c', "extension of c file", ARG_STRING, "ext", "c");
  option("header-extension", 'H', "extension of header file", ARG_STRING, "ext", "h");
  option("long-help", 'l', "long usage line in help").details =
      "\nThe usage line will print all the options, e.g.,\n\n"
      "sample1 -iINT|--int-opt=INT [-h|--help]\n";
  option("default-optional", 0,
         "by default, an option is considered optional if not specified otherwise");
  quillet_option &unamed = option("unamed-opts", 'u',
                                  "accept options without names (e.g., file names)",
                                  ARG_STRING, nullptr, "FILES");
  unamed.arg_optional = true;
  unamed.text_after =
      "\nThe parser generated is thought to be used to parse the command line arguments.\n"
      "However, you can also generate parsers for configuration files, or strings that\n"
      "contain the arguments to parse, by using the following two options.\n";
  option("conf-parser", 'C', "generate a config file parser");
  option("string-parser", 'S', "generate a string parser (the string contains the command line)");
  section = "Additional options";
  option("include-getopt", 'G', "adds the code for getopt_long in the generated C file");
  option("no-handle-help", 'n', "do not handle --help|-h automatically").details =
      "\nIf --no-handle-help is specified, the command line option --help|-h will not be "
      "handled automatically, so the programmer will be able to print some other "
      "information; then the function for printing the standard help output can be used; "
      "this function is called <parser-name>_print_help.\n\nNotice that, although the "
      "programmer can handle --help|-h manually, the parser will return after finding such "
      "option: the other command line options, if any, will be ignored.  In case you want to "
      "have full control on --help|-h, you should use --ho-help.\n";
  option("no-help", 0, "do not add --help|-h automatically").details =
      "\nWith this option you can disable the automatic addition of options --help|-h. The "
      "programmer will then be able to add this option in the input file and handle it as he "
      "sees fit.  Notice that --no-help will also disable the automatic options "
      "--detailed-help and --full-help.\n\nThe programmer can still define options with "
      "short character h as he wants, but he cannot define options help, unless he "
      "specifies --no-help (otherwise an error will be printed).\n";
  option("no-handle-version", 'N', "do not handle --version|-V automatically");
  option("no-version", 0, "do not add --version|-V automatically").details =
      "\nSee above the details about --no-handle-help and --no-help, respectively.\n";
  option("no-handle-error", 'e', "do not exit on errors").details =
      "\nWith this option, if the generated parser encounters an error (e.g., an unknown "
      "option) it does not make the main program exit; instead, the parser function returns "
      "a value different 0, and the main program can print a help message.\n";
  quillet_option &show_required =
      option("show-required", 0,
             "in the output of help will specify which options are mandatory, by using the "
             "optional passed string",
             ARG_STRING, nullptr, "(mandatory)");
  show_required.arg_optional = true;
  option("strict-hidden", 0, "completely hide hidden options");
  option("gen-version", 'g', "put quillet version in the generated file", ARG_FLAG)
      .flag_default = true;
  option("set-package", 0, "set the package name (override package defined in the .qsp file)",
         ARG_STRING);
  option("set-version", 0, "set the version number (override version defined in the .qsp file)",
         ARG_STRING);
  option("show-help", 0, "show the output of --help instead of generating code");
  option("show-full-help", 0,
         "show the output of --full-help (i.e., including hidden options) instead of "
         "generating code");
  option("show-detailed-help", 0,
         "show the output of --detailed-help (i.e., including details and hidden options) "
         "instead of generating code");
  option("show-version", 0, "show the output of --version instead of generating code")
      .text_after = "\nPlease refer to the info manual for further explanations.";
  finished(desc, {true, true, false, true});
  return desc;
}

// Empty and degenerate texts: an empty section, group and mode name, an
// option without description, a group description and a type label with
// line breaks and markup, a tag longer than a line, a line indented past
// the width of a line, a text that is only blank lines, and no package (the
// file name stands in).
inline description degenerate() {
  description desc = described_in("odd.name.qsp");
  desc.purpose = "\n\n";
  desc.description_text = "";
  desc.versiontext = "\n.only versiontext\n";
  desc.groups[""] = Group{".dot first\n'quote next\n  \\fIindented", false};
  desc.modes[""] = Mode{"\n"};
  quillet_option &bare = define(desc, "bare", 0, 1, ARG_NO, 0, "");
  in_section(bare, "");
  quillet_option &labelled = define(desc, "labelled", 'q', 2, ARG_STRING, 0, "d");
  labelled.type_label = "two\nlines \"and\" .dot with a label long enough to pass eighty bytes";
  in_group(labelled, "");
  in_section(labelled, "");
  quillet_option &moded = define(desc, "moded", 0, 3, ARG_NO, 0, "\n\n");
  in_mode(moded, "");
  moded.details = "only details\n" + std::string(85, ' ') + "deep and long";
  moded.text_after = "\n\n\n";
  in_section(moded, "");
  return desc;
}

// A group and a mode whose members other options interrupt: each block
// holds its members only.  No automatic options.
inline description interleaved() {
  description desc;
  desc.groups["src"] = Group{"where input comes from", false};
  desc.modes["srv"] = Mode{"serve"};
  in_group(define(desc, "stdin", 0, 3, ARG_NO, 0, "read stdin"), "src");
  define(desc, "verbose", 'v', 4, ARG_NO, 0, "talk");
  in_group(define(desc, "file", 'f', 5, ARG_STRING, 0, "read a file"), "src");
  in_mode(define(desc, "port", 'p', 7, ARG_INT, 0, "port"), "srv");
  define(desc, "quiet", 'q', 8, ARG_NO, 0, "less").text_before = "Said before quiet.";
  in_mode(define(desc, "bind", 'b', 9, ARG_STRING, 0, "bind"), "srv");
  return desc;
}

// A command of `desc`, finished as finalisation leaves a command (its own
// help options, never a version option) once `fill` has defined its
// options and texts.
template <class Fill>
void add_command(description &desc, const std::string &name, const std::string &help, int line,
                 Fill fill, automatic_options which = {true, false}) {
  command_entry command{name, help, line, description()};
  command.desc.input_name = desc.input_name;
  fill(command.desc);
  finished(command.desc, which);
  desc.commands.push_back(std::move(command));
}

// The example program with commands: a global --verbose, commit with a
// required message and a flag, and log with a number and a --verbose of
// its own.
inline description vcs() {
  description desc = described_in("vcs.qsp");
  desc.package = "vcs";
  desc.version = "1.0";
  desc.purpose = "A tiny version-control tool";
  define(desc, "verbose", 'v', 4, ARG_FLAG, 0, "explain what is being done").flag_default = false;
  finished(desc);
  add_command(desc, "commit", "record changes", 5, [](description &commit) {
    define(commit, "message", 'm', 6, ARG_STRING, 1, "the commit message");
    define(commit, "all", 'a', 7, ARG_FLAG, 0, "commit all changed files").flag_default = false;
  });
  add_command(desc, "log", "show the history", 8, [](description &log) {
    define(log, "max-count", 'n', 9, ARG_INT, 0, "at most this many entries");
    define(log, "verbose", 'v', 10, ARG_FLAG, 0, "show the full messages").flag_default = false;
  });
  return desc;
}

// Every element a command's reference shows, and texts that are markup: a
// command line that may give no command; a command with a purpose, usage
// and description text, a section, a group, a hidden option (so --full-help)
// and a free text, whose help text holds markup and a JSON member; one with
// an empty help text and a mode; one without any option (as after
// --no-help).
inline description command_elements() {
  description desc = described_in("pkg.qsp");
  desc.package = "pkg";
  desc.version = "3";
  desc.command_optional = true;
  desc.command_optional_line = 3;
  define(desc, "quiet", 'q', 4, ARG_NO, 0, "say less");
  finished(desc);
  add_command(
      desc, "add", "install *packages* <now> \\\"command\\\": \\\"x\\\"", 5,
      [](description &add) {
        add.purpose = "Fetch and install\npackages";
        add.usage = "pkg add [OPTIONS]... NAME...";
        add.description_text = "Names are looked up\n\nin the index.";
        quillet_option &from = define(add, "from", 'f', 10, ARG_STRING, 0, "where to fetch from");
        in_section(from, "Source", std::string("Where packages come from."));
        add.groups["how"] = Group{"", false};
        in_section(in_group(define(add, "force", 0, 12, ARG_NO, 0, "install over"), "how"),
                   "Source", std::string("Where packages come from."));
        quillet_option &debug = define(add, "debug", 0, 13, ARG_NO, 0, "trace the fetch");
        debug.hidden = true;
        debug.text_after = "Hidden options are for developers.";
        in_section(debug, "Source", std::string("Where packages come from."));
      },
      {true, false, true, false});
  add_command(desc, "delete-all", "", 15, [](description &del) {
    del.modes["one"] = Mode{"by name"};
    in_mode(define(del, "name", 'n', 17, ARG_STRING, 1, "the name"), "one", std::string("by name"));
  });
  add_command(desc, "noop", "does nothing", 18, [](description &) {}, {false, false});
  return desc;
}

// Options that read environment variables: a number, a flag, a multiple
// string, a hidden option without argument, one that reads none; and a
// command with a variable of its own.
inline description environment() {
  description desc = described_in("fcp.qsp");
  desc.package = "fcp";
  desc.version = "1.0";
  define(desc, "jobs", 'j', 3, ARG_INT, 0, "parallel jobs").env = "FCP_JOBS";
  quillet_option &verbose = define(desc, "verbose", 'v', 4, ARG_FLAG, 0, "talk");
  verbose.flag_default = false;
  verbose.env = "FCP_VERBOSE";
  multiple(define(desc, "exclude", 'x', 5, ARG_STRING, 0, "leave out")).env = "FCP_EXCLUDE";
  quillet_option &dry_run = define(desc, "dry-run", 'n', 6, ARG_NO, 0, "copy nothing");
  dry_run.hidden = true;
  dry_run.env = "FCP_DRY_RUN";
  define(desc, "quiet", 'q', 7, ARG_NO, 0, "say nothing");
  finished(desc, {true, true, true, false});
  add_command(desc, "sync", "copy what changed", 8, [](description &sync) {
    define(sync, "delete", 'd', 9, ARG_NO, 0, "delete what is gone").env = "FCP_DELETE";
  });
  return desc;
}

// Operands with a count: the program's, whose word and help text hold
// markup and whose text has two paragraphs, and a program with commands
// whose commands each have their own (one without a help text, at most
// one).
inline operands_statement operands_of(const char *word, const char *help,
                                      unsigned long long min,
                                      std::optional<unsigned long long> max, int line) {
  operands_statement operands;
  operands.word = word;
  if (help) operands.help = help;
  operands.min = min;
  operands.max = max;
  operands.line = line;
  return operands;
}

inline description counted_operands() {
  description desc = described_in("fcp.qsp");
  desc.package = "fcp";
  desc.version = "1.0";
  define(desc, "jobs", 'j', 4, ARG_INT, 0, "copies at a time");
  desc.operands = operands_of("<SOURCE*>", ".the files to *copy*\n\n'the last \\\\fB may be a "
                              "directory", 1, 3, 5);
  finished(desc);
  return desc;
}

inline description command_operands() {
  description desc = described_in("vcs.qsp");
  desc.package = "vcs";
  desc.version = "1.0";
  finished(desc);
  add_command(desc, "add", "add files", 4, [](description &add) {
    add.operands = operands_of("FILE", "the files to add", 1, std::nullopt, 5);
  });
  add_command(desc, "show", "show one revision", 6, [](description &show) {
    show.operands = operands_of("REVISION", nullptr, 0, 1, 7);
  });
  return desc;
}

}  // namespace companion_fixtures

#endif
