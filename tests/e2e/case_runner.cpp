// Runs the tool on end-to-end cases kept as data (format: README.md here).
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct section {
  std::string kind;
  std::vector<std::string> words;  // what follows the kind on the marker line
  std::string content;
  int line = 0;
};

struct test_case {
  std::string name;
  std::string file;
  int line = 0;
  std::vector<section> sections;
};

std::vector<std::string> split_words(const std::string &text) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\'' || c == '"') {
      std::size_t close = text.find(c, i + 1);
      if (close == std::string::npos) close = text.size();
      word.append(text, i + 1, close - i - 1);
      in_word = true;
      i = close;
    } else if (c == ' ' || c == '\t' || c == '\n') {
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

std::vector<test_case> read_cases(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot open\n";
    std::exit(2);
  }
  std::vector<test_case> cases;
  std::string line;
  int number = 0;
  section *open = nullptr;
  auto finish = [&open]() {
    if (open && !open->words.empty() && open->words.back() == "noeol") {
      open->words.pop_back();
      if (!open->content.empty() && open->content.back() == '\n')
        open->content.pop_back();
    }
    open = nullptr;
  };
  while (std::getline(in, line)) {
    ++number;
    if (line.compare(0, 4, "=== ") == 0) {
      finish();
      cases.push_back({line.substr(4), path, number, {}});
    } else if (line.compare(0, 4, "--- ") == 0 && !cases.empty()) {
      finish();
      std::vector<std::string> words = split_words(line.substr(4));
      if (words.empty()) {
        std::cerr << path << ":" << number << ": empty section marker\n";
        std::exit(2);
      }
      section s;
      s.kind = words.front();
      s.words.assign(words.begin() + 1, words.end());
      s.line = number;
      cases.back().sections.push_back(s);
      open = &cases.back().sections.back();
    } else if (open) {
      if (!line.empty() && line[0] == '\\') line.erase(0, 1);
      open->content += line;
      open->content += '\n';
    }
  }
  finish();
  return cases;
}

bool write_file(const std::string &path, const std::string &content) {
  for (std::size_t slash = path.find('/'); slash != std::string::npos;
       slash = path.find('/', slash + 1))
    mkdir(path.substr(0, slash).c_str(), 0777);
  std::ofstream out(path, std::ios::binary);
  out << content;
  return static_cast<bool>(out);
}

bool read_file(const std::string &path, std::string &content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  content = text.str();
  return true;
}

// The first difference between two texts, shown by line.
std::string describe_difference(const std::string &expected,
                                const std::string &actual) {
  std::istringstream e(expected), a(actual);
  std::string el, al;
  for (int line = 1;; ++line) {
    bool he = static_cast<bool>(std::getline(e, el));
    bool ha = static_cast<bool>(std::getline(a, al));
    if (!he && !ha) break;
    if (he != ha || el != al) {
      std::ostringstream out;
      out << "first difference at line " << line << "\n    expected: "
          << (he ? "[" + el + "]" : "(end)") << "\n    actual:   "
          << (ha ? "[" + al + "]" : "(end)");
      return out.str();
    }
  }
  return "the texts differ only in their final line feed";
}

struct run_result {
  std::string out, err;
  int status = -1;     // exit status, or -1 when killed by a signal
  int signal = 0;
};

run_result run_tool(const std::string &tool, const std::vector<std::string> &args,
                    const std::string &dir, const std::string &input) {
  run_result result;
  std::string in_path = dir + "/.stdin", out_path = dir + "/.stdout",
              err_path = dir + "/.stderr";
  write_file(in_path, input);
  pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    int in = open(in_path.c_str(), O_RDONLY);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char *> argv;
    std::string name = "quillet";
    argv.push_back(&name[0]);
    std::vector<std::string> copies(args);
    for (std::string &a : copies) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    alarm(60);  // a hanging run fails instead of stalling the suite
    execv(tool.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  else if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  read_file(out_path, result.out);
  read_file(err_path, result.err);
  unlink(in_path.c_str());
  unlink(out_path.c_str());
  unlink(err_path.c_str());
  return result;
}

std::string repeat(const std::string &text, const std::vector<std::string> &words) {
  if (words.size() == 2 && words[0] == "repeat") {
    std::string result;
    long n = std::strtol(words[1].c_str(), nullptr, 10);
    result.reserve(text.size() * static_cast<std::size_t>(n > 0 ? n : 0));
    for (long i = 0; i < n; ++i) result += text;
    return result;
  }
  return text;
}

class case_checker {
 public:
  case_checker(std::string tool, std::string cases_dir, bool update)
      : tool_(std::move(tool)), cases_dir_(std::move(cases_dir)), update_(update) {}

  bool run(const test_case &c) {
    failures_.clear();
    char pattern[] = "/tmp/quillet-case-XXXXXX";
    if (!mkdtemp(pattern)) {
      std::cerr << "cannot create a directory for the case\n";
      std::exit(2);
    }
    dir_ = pattern;
    std::vector<std::string> args;
    std::string input, expected_out, expected_err, expected_status = "0";
    for (const section &s : c.sections) {
      if (s.kind == "args") args = split_words(s.content);
      else if (s.kind == "file" && s.words.size() == 1)
        write_file(dir_ + "/" + s.words[0], s.content);
      else if (s.kind == "stdin") input = repeat(s.content, s.words);
      else if (s.kind == "stdout") expected_out = s.content;
      else if (s.kind == "stderr") expected_err = s.content;
      else if (s.kind == "status") expected_status = split_words(s.content).at(0);
    }
    run_result r = run_tool(tool_, args, dir_, input);
    if (expected_status == "abort") {
      if (r.signal != SIGABRT) fail("expected an abort, got status " + describe(r));
    } else if (r.signal != 0 || std::to_string(r.status) != expected_status) {
      fail("expected status " + expected_status + ", got " + describe(r));
    }
    compare("stdout", expected_out, r.out);
    compare("stderr", expected_err, r.err);
    for (const section &s : c.sections) check_files(s);
    // QUILLET_CASES_KEEP=<dir> keeps each case's directory there, named
    // after the line of the case, for tests that examine what the runs left.
    const char *keep = std::getenv("QUILLET_CASES_KEEP");
    std::string cleanup = keep ? "mv '" + dir_ + "' '" + keep + "/line" + std::to_string(c.line) + "'"
                               : "rm -rf '" + dir_ + "'";
    if (std::system(cleanup.c_str()) != 0) std::cerr << "cannot remove " << dir_ << "\n";
    if (!failures_.empty()) {
      std::cout << "FAIL " << c.file << ":" << c.line << ": " << c.name << "\n";
      for (const std::string &f : failures_) std::cout << "  " << f << "\n";
    }
    return failures_.empty();
  }

 private:
  static std::string describe(const run_result &r) {
    return r.signal ? "signal " + std::to_string(r.signal) : std::to_string(r.status);
  }

  void fail(const std::string &what) { failures_.push_back(what); }

  void compare(const std::string &what, const std::string &expected,
               const std::string &actual) {
    if (expected != actual)
      fail(what + " differs; " + describe_difference(expected, actual));
  }

  void check_files(const section &s) {
    if (s.kind == "expect-file" && s.words.size() == 1) {
      std::string actual;
      if (!read_file(dir_ + "/" + s.words[0], actual)) fail(s.words[0] + " was not written");
      else compare(s.words[0], s.content, actual);
    } else if (s.kind == "expect-contains" && s.words.size() == 1) {
      std::string actual;
      if (!read_file(dir_ + "/" + s.words[0], actual)) fail(s.words[0] + " was not written");
      else if (actual.find(s.content) == std::string::npos)
        fail(s.words[0] + " lacks the excerpt starting [" +
             s.content.substr(0, s.content.find('\n')) + "]");
    } else if (s.kind == "expect-absent" && s.words.size() == 1) {
      if (access((dir_ + "/" + s.words[0]).c_str(), F_OK) == 0)
        fail(s.words[0] + " exists but should not");
    } else if (s.kind == "golden" && s.words.size() == 2) {
      std::string actual, expected;
      std::string golden = cases_dir_ + "/" + s.words[1];
      if (!read_file(dir_ + "/" + s.words[0], actual)) {
        fail(s.words[0] + " was not written");
      } else if (update_) {
        write_file(golden, actual);
      } else if (!read_file(golden, expected)) {
        fail("golden " + golden + " is missing");
      } else {
        compare(s.words[0] + " (golden " + s.words[1] + ")", expected, actual);
      }
    }
  }

  std::string tool_, cases_dir_, dir_;
  bool update_;
  std::vector<std::string> failures_;
};

}  // namespace

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool update = !args.empty() && args[0] == "--update";
  if (update) args.erase(args.begin());
  if (args.size() < 2) {
    std::cerr << "usage: case_runner [--update] <tool> <file.cases>...\n";
    return 2;
  }
  std::string tool = args[0];
  if (tool.find('/') != std::string::npos && tool[0] != '/') {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) tool = std::string(cwd) + "/" + tool;
  }
  int total = 0, failed = 0;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string dir = args[i].substr(0, args[i].find_last_of('/') + 1);
    case_checker checker(tool, dir.empty() ? "." : dir.substr(0, dir.size() - 1), update);
    for (const test_case &c : read_cases(args[i])) {
      ++total;
      if (!checker.run(c)) ++failed;
    }
  }
  std::cout << total - failed << " of " << total << " cases passed\n";
  return failed == 0 ? 0 : 1;
}
