// Turns the examples of a Markdown document into a table of end-to-end cases
// (the format of tests/e2e/README.md) and, when given a command, runs it on
// that table.  The marker comments are described in tests/docs/README.md.
//
//   doc_cases [--tool <quillet>] <doc.md> <out.cases> [<command> <argument>...]
//
// The command (normally case_runner with its options and the tool) gets the
// table's path as its last argument and its exit status is returned.  A case
// may run the tool more than once: every run but the last is made here, with
// the tool of --tool, and the files it writes become files of the case.  A
// document that breaks the marker rules is reported as <doc.md>:<line> and
// makes the program exit with status 2; an earlier run that does not print
// what the document shows, with status 1.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string doc_name;  // the document as named in messages
int status = 0;        // 2 for a broken document, 1 for a failed earlier run

void error(int line, const std::string &message, int code = 2) {
  std::cerr << doc_name << ":" << line << ": " << message << "\n";
  status = std::max(status, code);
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

std::string joined(const std::vector<std::string> &lines, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}

std::string section_text(const std::string &marker, const std::string &content) {
  std::string text = marker + "\n";
  std::istringstream in(content);
  for (std::string line; std::getline(in, line);) text += escaped(line) + "\n";
  return text;
}

// Words as the case format splits them: at blanks, with '...' and "..."
// quoting and no escapes.
std::vector<std::string> split_words(const std::string &text) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'' || c == '"') {
      std::size_t close = text.find(c, i + 1);
      if (close == std::string::npos) close = text.size();
      word.append(text, i + 1, close - i - 1);
      in_word = true;
      i = close;
    } else if (c == ' ' || c == '\t') {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (in_word) words.push_back(word);
  return words;
}

struct block {
  int line = 0;  // the line of its opening fence
  std::vector<std::string> lines;
};

// One part of a case: a section ready to be written, or a run of the tool.
struct item {
  bool command = false;
  std::string text;  // a section: its marker line and content
  int line = 0;
  std::string arguments;  // a command
  bool to_stderr = false;
  std::string output;
  std::string file;  // the path, when the section is a file
};

struct case_text {
  std::string name;
  int line = 0;
  std::vector<item> items;
};

// The NAME=VALUE words that stand before the program in a run's transcript
// ("$ FCP_JOBS=4 prog -v"), taken off the line, which keeps its "$ ": they
// set the run's environment, as in a shell.  Values hold no blanks.
std::vector<std::string> take_assignments(std::string &line) {
  std::vector<std::string> assignments;
  if (!starts_with(line, "$ ")) return assignments;
  std::string rest = line.substr(2);
  for (;;) {
    const std::size_t end = rest.find(' ');
    const std::string word = rest.substr(0, end);
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0 ||
        word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") <
            equals ||
        (word[0] >= '0' && word[0] <= '9') || end == std::string::npos)
      break;
    assignments.push_back(word);
    rest.erase(0, end + 1);
  }
  line = "$ " + rest;
  return assignments;
}

void add_section(case_text &c, const std::string &kind, const std::vector<std::string> &words,
                 const block &b) {
  const bool to_stderr = words.size() == 1 && words[0] == "stderr";
  if (kind == "command" || kind == "run") {
    if (!(words.empty() || to_stderr)) {
      error(b.line, "a transcript marker takes only the word stderr");
      return;
    }
    const std::string head = kind == "command" ? "$ quillet" : "$ prog";
    std::string first = b.lines.empty() ? std::string() : b.lines[0];
    const std::vector<std::string> assignments =
        kind == "run" ? take_assignments(first) : std::vector<std::string>();
    if (b.lines.empty() || !starts_with(first, head) ||
        (first.size() > head.size() && first[head.size()] != ' ')) {
      error(b.line, "a transcript starts with \"" + head + "\"");
      return;
    }
    item it;
    it.line = b.line;
    it.arguments = trim(first.substr(head.size()));
    it.to_stderr = to_stderr;
    it.output = joined(b.lines, 1);
    if (kind == "command") {
      it.command = true;
    } else {
      it.text = section_text("--- run", it.arguments) +
                section_text(to_stderr ? "--- run-stderr" : "--- run-stdout", it.output);
      if (!assignments.empty()) it.text += section_text("--- run-env", joined(assignments, 0));
    }
    c.items.push_back(it);
    return;
  }
  static const std::set<std::string> with_path{"file", "expect-contains", "expect-file",
                                               "run-file"};
  static const std::set<std::string> without_path{"stdin", "stdout", "stderr", "run-stdin",
                                                  "run-stdout", "run-stderr"};
  // build: the words name the sources, the block holds compiler flags.
  if (!with_path.count(kind) && !without_path.count(kind) && kind != "build") {
    error(b.line, "unknown section kind \"" + kind + "\"");
    return;
  }
  if (kind != "build" && with_path.count(kind) != words.size()) {
    error(b.line, "a " + kind + " section names " +
                      (with_path.count(kind) ? "exactly one file" : "no file"));
    return;
  }
  item it;
  it.line = b.line;
  std::string marker = "--- " + kind;
  for (const std::string &w : words) marker += " " + w;
  it.text = section_text(marker, joined(b.lines, 0));
  if (kind == "file") {
    it.file = words[0];
    it.output = joined(b.lines, 0);
  }
  c.items.push_back(it);
}

// "copy: <path> from: <case name>": the file of an earlier case, again.
void copy_file(std::vector<case_text> &cases, const std::string &text, int line) {
  const std::size_t from = text.find(" from:");
  const std::string path =
      trim(text.substr(5, from == std::string::npos ? std::string::npos : from - 5));
  const std::string name = from == std::string::npos ? std::string() : trim(text.substr(from + 6));
  if (path.empty() || name.empty()) {
    error(line, "write <!-- copy: <path> from: <case name> -->");
    return;
  }
  for (std::size_t k = 0; k + 1 < cases.size(); ++k) {
    if (cases[k].name != name) continue;
    for (const item &it : cases[k].items) {
      if (it.file != path) continue;
      item copy = it;
      copy.line = line;
      cases.back().items.push_back(copy);
      return;
    }
  }
  error(line, "no earlier case \"" + name + "\" writes " + path);
}

bool read_file(const std::string &path, std::string &content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  content = text.str();
  return true;
}

bool write_file(const std::string &path, const std::string &content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
  return static_cast<bool>(out);
}

std::set<std::string> directory_entries(const std::string &dir) {
  std::set<std::string> names;
  if (DIR *d = opendir(dir.c_str())) {
    while (dirent *e = readdir(d))
      if (e->d_name[0] != '.') names.insert(e->d_name);
    closedir(d);
  }
  return names;
}

// Runs the tool as "quillet" in a scratch directory holding the case's files
// written so far, compares its output with the transcript, and turns the
// files it writes into file sections of the case.  They must lie at the top
// of the directory.
std::string earlier_run(const std::string &tool, const case_text &c, std::size_t upto) {
  const item &command = c.items[upto];
  if (tool.empty()) {
    error(command.line, "a case that runs the tool twice needs doc_cases --tool");
    return std::string();
  }
  char pattern[] = "/tmp/quillet-doc-XXXXXX";
  if (!mkdtemp(pattern)) {
    error(command.line, "cannot create a scratch directory", 1);
    return std::string();
  }
  const std::string dir = pattern;
  for (std::size_t i = 0; i < upto; ++i)
    if (!c.items[i].file.empty()) write_file(dir + "/" + c.items[i].file, c.items[i].output);
  const std::set<std::string> before = directory_entries(dir);

  std::vector<std::string> words = split_words(command.arguments);
  words.insert(words.begin(), "quillet");
  std::vector<char *> argv;
  for (std::string &w : words) argv.push_back(&w[0]);
  argv.push_back(nullptr);
  const std::string out_path = dir + "/.stdout", err_path = dir + "/.stderr";
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (in < 0 || out < 0 || err < 0 || chdir(dir.c_str()) != 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execv(tool.c_str(), argv.data());
    _exit(127);
  }
  int wait_status = 0;
  if (pid < 0 || waitpid(pid, &wait_status, 0) != pid) wait_status = -1;
  std::string out, err, sections;
  read_file(out_path, out);
  read_file(err_path, err);
  const std::string &expected_stream = command.to_stderr ? err : out;
  const std::string &other_stream = command.to_stderr ? out : err;
  if (!WIFEXITED(wait_status) || WEXITSTATUS(wait_status) != 0) {
    error(command.line, "the run \"quillet " + command.arguments + "\" failed:\n" + err, 1);
  } else if (expected_stream != command.output || !other_stream.empty()) {
    error(command.line, "the run \"quillet " + command.arguments +
                            "\" printed what the transcript does not show:\n" + out + err,
          1);
  } else {
    for (const std::string &name : directory_entries(dir)) {
      if (before.count(name)) continue;
      std::string content;
      if (!read_file(dir + "/" + name, content)) {
        error(command.line, "the run wrote " + name + ", which is no file at the top", 1);
        continue;
      }
      if (!content.empty() && content.back() != '\n') {
        error(command.line, "the run wrote " + name + " without a final line feed", 1);
        continue;
      }
      sections += section_text("--- file " + name, content);
    }
  }
  const std::string cleanup = "rm -rf '" + dir + "'";
  if (std::system(cleanup.c_str()) != 0) std::cerr << "cannot remove " << dir << "\n";
  return sections;
}

std::string case_sections(const std::string &tool, const case_text &c) {
  std::size_t last_command = c.items.size();
  for (std::size_t i = 0; i < c.items.size(); ++i)
    if (c.items[i].command) last_command = i;
  std::string text;
  for (std::size_t i = 0; i < c.items.size(); ++i) {
    const item &it = c.items[i];
    if (!it.command) {
      text += it.text;
    } else if (i != last_command) {
      text += earlier_run(tool, c, i);
    } else {
      text += section_text("--- args", it.arguments);
      text += section_text(it.to_stderr ? "--- stderr" : "--- stdout", it.output);
    }
  }
  return text;
}

}  // namespace

int main(int argc, char **argv) {
  int first = 1;
  std::string tool;
  if (argc > 2 && std::string(argv[1]) == "--tool") {
    tool = argv[2];
    first = 3;
  }
  if (argc - first < 2) {
    std::cerr << "usage: doc_cases [--tool <quillet>] <doc.md> <out.cases> [<command> "
                 "<argument>...]\n";
    return 2;
  }
  const std::string doc_path = argv[first];
  const char *out_path = argv[first + 1];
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
      std::istringstream marker(pending);
      std::vector<std::string> words;
      for (std::string w; marker >> w;) words.push_back(w);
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
      item it;
      it.line = number;
      it.text = section_text("--- " + text.substr(0, colon), value);
      if (cases.empty()) error(number, "a status before the first case");
      else if (value.empty()) error(number, "a status needs its value");
      else cases.back().items.push_back(it);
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
    if (std::none_of(c.items.begin(), c.items.end(), [](const item &it) { return it.command; }))
      error(c.line, "the case \"" + c.name + "\" never runs the tool");
  if (status != 0) return status;

  std::ostringstream table;
  table << "# The examples of " << doc_name << ", extracted by doc_cases: edit the document.\n";
  for (const case_text &c : cases)
    table << "=== " << c.name << " (" << doc_name << ":" << c.line << ")\n"
          << case_sections(tool, c);
  if (status != 0) return status;
  if (!write_file(out_path, table.str())) {
    std::cerr << out_path << ": cannot write\n";
    return 2;
  }
  if (argc - first == 2) return 0;

  std::vector<char *> command(argv + first + 2, argv + argc);
  command.push_back(const_cast<char *>(out_path));
  command.push_back(nullptr);
  execvp(command[0], command.data());
  std::cerr << command[0] << ": cannot run\n";
  return 2;
}
