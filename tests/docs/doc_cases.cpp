// Turns the examples of a Markdown document into a table of end-to-end cases
// (the format of tests/e2e/README.md) and, when given a command, runs it on
// that table.  The marker comments are described in tests/docs/README.md.
//
//   doc_cases <doc.md> <out.cases> [<command> <argument>...]
//
// The command (normally case_runner with its options and the tool) gets the
// table's path as its last argument and its exit status is returned.  A
// document that breaks the marker rules is reported as <doc.md>:<line> and
// makes the program exit with status 2.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string doc_name;  // the document as named in messages
bool failed = false;

void error(int line, const std::string &message) {
  std::cerr << doc_name << ":" << line << ": " << message << "\n";
  failed = true;
}

std::string trim(const std::string &text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool starts_with(const std::string &text, const std::string &prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// A marker is a line holding one HTML comment and nothing else.
bool marker_text(const std::string &line, std::string &text) {
  const std::string t = trim(line);
  if (t.size() < 7 || !starts_with(t, "<!--") || t.compare(t.size() - 3, 3, "-->") != 0)
    return false;
  text = trim(t.substr(4, t.size() - 7));
  return true;
}

// The length of the backtick fence that opens or closes a code block, or 0.
std::size_t fence_length(const std::string &line) {
  std::size_t n = 0;
  while (n < line.size() && line[n] == '`') ++n;
  return n >= 3 ? n : 0;
}

// Content lines that the case format would read as markers, or that start
// with its escape character, get that escape character.
std::string escaped(const std::string &line) {
  if (starts_with(line, "=== ") || starts_with(line, "--- ") || starts_with(line, "\\"))
    return "\\" + line;
  return line;
}

struct block {
  int line = 0;  // the line of its opening fence
  std::vector<std::string> lines;
};

struct case_text {
  std::string name;
  int line = 0;
  bool has_command = false;
  std::ostringstream out;
  std::vector<std::pair<std::string, std::vector<std::string>>> files;  // path, lines
};

// Sections copied from a block as they are.
bool verbatim_kind(const std::string &kind) {
  static const char *const kinds[] = {"file",       "stdin",      "stdout",     "stderr",
                                      "expect-contains", "expect-file", "run-stdin",
                                      "run-stdout", "run-stderr", "run-file"};
  for (const char *k : kinds)
    if (kind == k) return true;
  return false;
}

void write_lines(std::ostream &out, const std::vector<std::string> &lines, std::size_t from) {
  for (std::size_t i = from; i < lines.size(); ++i) out << escaped(lines[i]) << "\n";
}

// A transcript: "$ <program> <arguments>" on its first line, the output
// after it.  Returns the arguments, or reports the block.
bool transcript_arguments(const block &b, const std::string &program, std::string &arguments) {
  const std::string head = "$ " + program;
  if (b.lines.empty() || !starts_with(b.lines[0], head) ||
      (b.lines[0].size() > head.size() && b.lines[0][head.size()] != ' ')) {
    error(b.line, "a transcript starts with \"" + head + "\"");
    return false;
  }
  arguments = trim(b.lines[0].substr(head.size()));
  return true;
}

void add_section(case_text &c, const std::string &kind, const std::vector<std::string> &words,
                 const block &b) {
  std::ostream &out = c.out;
  const bool to_stderr = words.size() == 1 && words[0] == "stderr";
  if (kind == "command" || kind == "run") {
    if (!(words.empty() || to_stderr)) {
      error(b.line, "a transcript marker takes only the word stderr");
      return;
    }
    std::string arguments;
    if (kind == "command") {
      if (c.has_command) {
        error(b.line, "a case runs the tool once; start another case");
        return;
      }
      if (!transcript_arguments(b, "quillet", arguments)) return;
      c.has_command = true;
      out << "--- args\n" << arguments << "\n";
      out << (to_stderr ? "--- stderr\n" : "--- stdout\n");
    } else {
      if (!transcript_arguments(b, "prog", arguments)) return;
      out << "--- run\n" << arguments << "\n";
      out << (to_stderr ? "--- run-stderr\n" : "--- run-stdout\n");
    }
    write_lines(out, b.lines, 1);
    return;
  }
  if (!verbatim_kind(kind)) {
    error(b.line, "unknown section kind \"" + kind + "\"");
    return;
  }
  if ((kind == "file" || kind == "expect-contains" || kind == "expect-file" ||
       kind == "run-file") != (words.size() == 1)) {
    error(b.line, "a " + kind + " section names " +
                      (words.size() == 1 ? "no file" : "exactly one file"));
    return;
  }
  out << "--- " << kind;
  for (const std::string &w : words) out << " " << w;
  out << "\n";
  write_lines(out, b.lines, 0);
  if (kind == "file") c.files.emplace_back(words[0], b.lines);
}

// "copy: <path> from: <case name>": the file of an earlier case, again.
void copy_file(std::vector<case_text> &cases, const std::string &text, int line) {
  const std::size_t from = text.find(" from:");
  const std::string path = trim(text.substr(5, from == std::string::npos ? std::string::npos : from - 5));
  const std::string name = from == std::string::npos ? std::string() : trim(text.substr(from + 6));
  if (path.empty() || name.empty()) {
    error(line, "write <!-- copy: <path> from: <case name> -->");
    return;
  }
  case_text &target = cases.back();
  for (std::size_t k = 0; k + 1 < cases.size(); ++k) {
    if (cases[k].name != name) continue;
    for (const auto &file : cases[k].files) {
      if (file.first != path) continue;
      target.out << "--- file " << path << "\n";
      write_lines(target.out, file.second, 0);
      target.files.push_back(file);
      return;
    }
  }
  error(line, "no earlier case \"" + name + "\" writes " + path);
}

std::vector<std::string> split_blanks(const std::string &text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::cerr << "usage: doc_cases <doc.md> <out.cases> [<command> <argument>...]\n";
    return 2;
  }
  const std::string doc_path = argv[1];
  doc_name = doc_path.substr(doc_path.find_last_of('/') + 1);
  std::ifstream in(doc_path, std::ios::binary);
  if (!in) {
    std::cerr << doc_path << ": cannot open\n";
    return 2;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  std::vector<case_text> cases;
  std::string pending;  // the marker waiting for its block
  int pending_line = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const std::size_t fence = fence_length(lines[i]);
    if (fence) {
      block b;
      b.line = number;
      std::size_t j = i + 1;
      while (j < lines.size() && fence_length(lines[j]) != fence) b.lines.push_back(lines[j++]);
      if (j == lines.size()) error(number, "code block without its closing fence");
      i = j;
      if (pending.empty()) {
        error(number, "code block without a marker: mark it as an example, or as <!-- syntax -->");
        continue;
      }
      const std::vector<std::string> words = split_blanks(pending);
      pending.clear();
      if (words[0] == "syntax") continue;
      if (cases.empty()) {
        error(pending_line, "example section before the first <!-- case: ... -->");
        continue;
      }
      add_section(cases.back(), words[0], {words.begin() + 1, words.end()}, b);
      continue;
    }
    if (!pending.empty()) {
      error(pending_line, "a marker must stand on the line before its code block");
      pending.clear();
    }
    std::string text;
    if (!marker_text(lines[i], text)) continue;
    if (starts_with(text, "case:")) {
      const std::string name = trim(text.substr(5));
      if (name.empty()) error(number, "a case needs a name");
      cases.emplace_back();
      cases.back().name = name;
      cases.back().line = number;
    } else if (starts_with(text, "copy:")) {
      if (cases.empty()) error(number, "a copy before the first case");
      else copy_file(cases, text, number);
    } else if (starts_with(text, "status:") || starts_with(text, "run-status:")) {
      const std::size_t colon = text.find(':');
      const std::string value = trim(text.substr(colon + 1));
      if (cases.empty()) error(number, "a status before the first case");
      else if (value.empty()) error(number, "a status needs its value");
      else cases.back().out << "--- " << text.substr(0, colon) << "\n" << value << "\n";
    } else if (text.empty()) {
      error(number, "an empty marker");
    } else {
      pending = text;
      pending_line = number;
    }
  }
  if (!pending.empty()) error(pending_line, "a marker must stand on the line before its code block");
  if (cases.empty()) error(1, "the document holds no example");
  for (const case_text &c : cases)
    if (!c.has_command) error(c.line, "the case \"" + c.name + "\" never runs the tool");
  if (failed) return 2;

  std::ofstream out(argv[2], std::ios::binary);
  out << "# The examples of " << doc_name << ", extracted by doc_cases: edit the document.\n";
  for (const case_text &c : cases)
    out << "=== " << c.name << " (" << doc_name << ":" << c.line << ")\n" << c.out.str();
  out.close();
  if (!out) {
    std::cerr << argv[2] << ": cannot write\n";
    return 2;
  }
  if (argc == 3) return 0;

  std::vector<char *> command(argv + 3, argv + argc);
  command.push_back(argv[2]);
  command.push_back(nullptr);
  execvp(command[0], command.data());
  std::cerr << argv[3] << ": cannot run\n";
  return 2;
}
