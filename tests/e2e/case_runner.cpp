// Runs the tool on end-to-end cases kept as data (format: README.md here).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// One marker line of a table with the content lines below it. Content keeps a line feed after each
// line, the last included, unless the marker ended in noeol.
struct section {
  std::string kind;
  std::vector<std::string> words;  // what follows the kind on the marker line
  std::string content;
  int line = 0;
};

// The sections stay in table order, and that order carries meaning: a link needs its target
// written before it, and a run-... section belongs to the nearest run above it. File and line
// serve the FAIL report.
struct test_case {
  std::string name;
  std::string file;
  int line = 0;
  std::vector<section> sections;
};

// A table: its cases, and the file sections written before its first case,
// which every case of the table receives.
struct case_table {
  std::vector<section> shared;
  std::vector<test_case> cases;
};

// Splits at blanks and line feeds with '...' and "..." quoting and no escapes. Quoted and plain
// pieces that touch form one word, so a'b c'd gives the single word ab cd.
std::vector<std::string> split_words(const std::string &text) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\'' || c == '"') {
      std::size_t close = text.find(c, i + 1);
      // An unclosed quote takes the rest of the text: close becomes the text's size, which also
      // ends the loop.
      if (close == std::string::npos) close = text.size();
      word.append(text, i + 1, close - i - 1);
      // Set even when nothing stands between the quotes, so that '' yields an empty word instead
      // of no word.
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

// Reads the table in one pass, line by line. Lines that stand before any section marker, or
// between a case's name and its first marker, are dropped. A table that cannot be opened or breaks
// the marker rules ends the whole program with status 2.
case_table read_cases(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot open\n";
    std::exit(2);
  }
  case_table table;
  std::vector<test_case> &cases = table.cases;
  std::string line;
  int number = 0;
  // Points into a sections vector, so it must be null whenever that vector or the list of cases
  // can grow; finish() therefore runs before every push_back below.
  section *open = nullptr;
  auto finish = [&open]() {
    // The words of a run are the program's arguments: "noeol" is one of them.
    if (open && open->kind != "run" && !open->words.empty() &&
        open->words.back() == "noeol") {
      // The word is removed as well as obeyed, so that later checks on the number of words see
      // only the real operands. Content "abc\n" becomes "abc", and empty content stays empty.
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
    } else if (line.compare(0, 4, "--- ") == 0) {
      finish();
      std::vector<std::string> words = split_words(line.substr(4));
      if (words.empty()) {
        std::cerr << path << ":" << number << ": empty section marker\n";
        std::exit(2);
      }
      // Before the first case, only a file section with a path and at most one more word is
      // accepted, which is the form write_section_file expects.
      section s;
      s.kind = words.front();
      s.words.assign(words.begin() + 1, words.end());
      s.line = number;
      if (cases.empty() && (s.kind != "file" || s.words.empty() || s.words.size() > 2)) {
        std::cerr << path << ":" << number
                  << ": only file sections may stand before the first case\n";
        std::exit(2);
      }
      std::vector<section> &owner = cases.empty() ? table.shared : cases.back().sections;
      owner.push_back(s);
      // Taken after the push_back, since growing the vector may move its elements.
      open = &owner.back();
    } else if (open) {
      // Removes one leading backslash, the table's escape: "\--- x" becomes the content line "---
      // x", and a line starting with two backslashes keeps one of them.
      if (!line.empty() && line[0] == '\\') line.erase(0, 1);
      open->content += line;
      open->content += '\n';
    }
  }
  finish();
  return table;
}

// Creates each parent directory in turn before opening the file: for "/tmp/c/sub/f" it tries
// "/tmp", "/tmp/c" and "/tmp/c/sub". The results of mkdir are ignored because most of these
// usually exist; if one is really lacking, the open fails and the result is false.
bool write_file(const std::string &path, const std::string &content) {
  for (std::size_t slash = path.find('/'); slash != std::string::npos;
       slash = path.find('/', slash + 1))
    mkdir(path.substr(0, slash).c_str(), 0777);
  std::ofstream out(path, std::ios::binary);
  out << content;
  return static_cast<bool>(out);
}

// A file section: the content written to `dir`/<path>, then given the
// octal mode of the second word when there is one.
void write_section_file(const std::string &dir, const section &s) {
  const std::string path = dir + "/" + s.words[0];
  write_file(path, s.content);
  // The mode is set after the content is written, so a mode without write permission does not get
  // in the way. The word is read in base 8: "755" gives rwxr-xr-x.
  if (s.words.size() == 2)
    chmod(path.c_str(), static_cast<mode_t>(std::strtoul(s.words[1].c_str(), nullptr, 8)));
}

// Leaves `content` untouched when the file cannot be opened, so a caller that passes an empty
// string and ignores the result simply sees empty text.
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
  // std::getline hides whether the last line ended in a line feed, so "a" and "a\n" give equal
  // lines all the way and end up here.
  return "the texts differ only in their final line feed";
}

struct run_result {
  std::string out, err;
  int status = -1;     // exit status, or -1 when killed by a signal
  int signal = 0;
};

// Runs `program` in `dir` with the argument vector `words` (argv[0] included)
// and `input` as standard input, the NAME=VALUE words of `env` added to its
// environment, and collects both outputs.  A program name
// without a slash is looked up in PATH, with `dir` searched first, so that a
// wrapper such as valgrind finds the case's program by its bare name.
run_result run_program(const std::string &program, const std::vector<std::string> &words,
                       const std::string &dir, const std::string &input,
                       unsigned timeout, const std::vector<std::string> &env = {}) {
  run_result result;
  std::string in_path = dir + "/.stdin", out_path = dir + "/.stdout",
              err_path = dir + "/.stderr";
  // Input and both outputs go through files instead of pipes, so the parent can simply wait: the
  // child cannot block on a full pipe, however much it writes.
  write_file(in_path, input);
  pid_t child = fork();
  if (child == 0) {
    // Any failure in the child before the program starts ends with status 127, as in a shell.
    // _exit leaves the output buffers copied from the parent unflushed, which would otherwise
    // print their text twice.
    if (chdir(dir.c_str()) != 0) _exit(127);
    int in = open(in_path.c_str(), O_RDONLY);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    const char *path = std::getenv("PATH");
    std::string search = dir + ":" + (path ? path : "/usr/bin:/bin");
    setenv("PATH", search.c_str(), 1);
    // Applied after PATH is set, so a case may replace PATH too. The first '=' separates name and
    // value: "A=b=c" sets A to "b=c". A line without '=' sets nothing.
    for (const std::string &setting : env) {
      const std::size_t equals = setting.find('=');
      if (equals != std::string::npos)
        setenv(setting.substr(0, equals).c_str(), setting.c_str() + equals + 1, 1);
    }
    // exec wants writable char pointers, so the words are copied; the copies must outlive the
    // array of pointers into them.
    std::vector<std::string> copies(words);
    std::vector<char *> argv;
    for (std::string &a : copies) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    // The alarm stays pending across exec, so it counts against the program itself, which then
    // dies of SIGALRM and is reported with that signal.
    alarm(timeout);  // a hanging run fails instead of stalling the suite
    // A path with a slash is run as given and, when relative, resolved against the case's
    // directory, because chdir has already happened. A bare name goes through the PATH set above.
    if (program.find('/') != std::string::npos) execv(program.c_str(), argv.data());
    else execvp(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  // A signal that interrupts the wait is no result, so the wait is repeated.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  else if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  read_file(out_path, result.out);
  read_file(err_path, result.err);
  // The stream files are removed once read, so they neither stay among the case's files nor leak
  // into the next run in the same directory.
  unlink(in_path.c_str());
  unlink(out_path.c_str());
  unlink(err_path.c_str());
  return result;
}

// Whether `program` can be run: a path, or a name found in PATH.
bool program_exists(const std::string &program) {
  if (program.empty()) return false;
  // A relative path is checked against the runner's own working directory, since no chdir takes
  // place here.
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
  const char *path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// With the words "repeat 3", content "ab\n" becomes "ab\nab\nab\n". A count that is no number
// reads as 0 and, like a negative one, gives empty text; with other words the text passes through
// unchanged.
std::string repeat(const std::string &text, const std::vector<std::string> &words) {
  if (words.size() == 2 && words[0] == "repeat") {
    std::string result;
    long n = std::strtol(words[1].c_str(), nullptr, 10);
    // A negative count must not reach the cast: as an unsigned size it would be huge and make
    // reserve throw.
    result.reserve(text.size() * static_cast<std::size_t>(n > 0 ? n : 0));
    for (long i = 0; i < n; ++i) result += text;
    return result;
  }
  return text;
}

// Joins words for a report, quoting those that are empty or hold blanks or quotes, so that their
// limits stay visible: the words a and "b c" show as a 'b c'.
std::string join(const std::vector<std::string> &words) {
  std::string text;
  for (const std::string &w : words) {
    if (!text.empty()) text += ' ';
    bool plain = !w.empty() && w.find_first_of(" \t'\"") == std::string::npos;
    text += plain ? w : (w.find('\'') == std::string::npos ? "'" + w + "'" : "\"" + w + "\"");
  }
  return text;
}

// The top-level C sources of a directory, in name order.
std::vector<std::string> c_sources(const std::string &dir) {
  std::vector<std::string> names;
  if (DIR *d = opendir(dir.c_str())) {
    while (dirent *e = readdir(d)) {
      std::string name = e->d_name;
      if (name.size() > 2 && name.compare(name.size() - 2, 2, ".c") == 0)
        names.push_back(name);
    }
    closedir(d);
  }
  // readdir gives no fixed order; sorting keeps the compiler's command line the same from run to
  // run.
  std::sort(names.begin(), names.end());
  return names;
}

// How the compile-and-run cases are built and run.
struct build_setup {
  std::string compiler;            // empty: the table may hold no such case
  bool cxx = false;                // compile the C sources as C++
  std::vector<std::string> flags;  // extra compiler flags (sanitizers, ...)
  std::vector<std::string> wrap;   // command put before each run (valgrind ...)
};

// One run of the built program and what it must give.
struct program_run {
  std::vector<std::string> args;
  int line = 0;
  // The expected status is kept as text because it may be the word abort as well as a number.
  // Without sections to say otherwise, a run must be silent and succeed.
  std::string input, out, err, status = "0";
  // Pointers to the case's own sections, valid because the case outlives the list of runs.
  std::vector<const section *> files;
  std::vector<std::string> env;  // NAME=VALUE, added to the run's environment
};

// Runs the cases of one table, one after the other. Each run() starts with an empty failure list
// and a new scratch directory, runs the tool there, checks what it left and, when the case asks
// for it, builds and runs the program. The checks add to the failure list rather than stop, so one
// report can show several differences.
class case_checker {
 public:
  case_checker(std::string tool, std::string cases_dir, bool update, const build_setup &build)
      : tool_(std::move(tool)), cases_dir_(std::move(cases_dir)), update_(update),
        build_(build) {}

  bool run(const test_case &c, const std::vector<section> &shared) {
    failures_.clear();
    // mkdtemp overwrites the X's in place, so this has to be a writable array and not a pointer to
    // a literal.
    char pattern[] = "/tmp/quillet-case-XXXXXX";
    if (!mkdtemp(pattern)) {
      std::cerr << "cannot create a directory for the case\n";
      std::exit(2);
    }
    dir_ = pattern;
    // Written before the case's own files, so that a case can replace a shared file by naming the
    // same path.
    for (const section &s : shared) write_section_file(dir_, s);
    std::vector<std::string> args, env;
    std::vector<std::vector<std::string>> more_args;
    // What a case leaves out is still checked: without these sections the tool must print nothing
    // on either stream and exit with 0.
    std::string input, expected_out, expected_err, expected_status = "0";
    bool builds = false;
    // Files and links are made in table order, while the rest is only collected for use after the
    // loop. Repeated args-also and env sections add up; of a repeated args, stdin, stdout, stderr
    // or status the last one counts.
    for (const section &s : c.sections) {
      if (s.kind == "args") args = split_words(s.content);
      else if (s.kind == "args-also") more_args.push_back(split_words(s.content));
      else if (s.kind == "file" && (s.words.size() == 1 || s.words.size() == 2))
        write_section_file(dir_, s);
      else if (s.kind == "link" && s.words.size() == 2) {
        // The first word is the new name and the second the existing file. It is a hard link, so
        // the target must have been written by an earlier section or be shared.
        if (link((dir_ + "/" + s.words[1]).c_str(), (dir_ + "/" + s.words[0]).c_str()) != 0)
          fail("line " + std::to_string(s.line) + ": cannot link " + s.words[0]);
      } else if (s.kind == "env") {
        std::istringstream lines(s.content);
        for (std::string line; std::getline(lines, line);) env.push_back(line);
      }
      else if (s.kind == "stdin") input = repeat(s.content, s.words);
      else if (s.kind == "stdout") expected_out = s.content;
      else if (s.kind == "stderr") expected_err = s.content;
      else if (s.kind == "status") expected_status = split_words(s.content).at(0);
      else if (s.kind == "build" || s.kind == "build-c" || s.kind == "run") builds = true;
    }
    // argv[0] is the bare name whatever the tool's path, so output that quotes argv[0] does not
    // depend on where the tool lies.
    std::vector<std::string> tool_argv{"quillet"};
    tool_argv.insert(tool_argv.end(), args.begin(), args.end());
    run_result r = run_program(tool_, tool_argv, dir_, input, 60, env);
    check_status("", expected_status, r);
    compare("stdout", expected_out, r.out);
    compare("stderr", expected_err, r.err);
    // Further runs of the tool (a second parser for the same program) must
    // succeed without a word.
    for (const std::vector<std::string> &also : more_args) {
      std::vector<std::string> also_argv{"quillet"};
      also_argv.insert(also_argv.end(), also.begin(), also.end());
      run_result more = run_program(tool_, also_argv, dir_, "", 60, env);
      check_status("args-also: ", "0", more);
      compare("args-also stdout", "", more.out);
      compare("args-also stderr", "", more.err);
    }
    // Checked after the args-also runs too, so expectations may cover files that those wrote.
    for (const section &s : c.sections) check_files(s);
    if (builds) {
      // Generated sources from a failed tool run would only add misleading compiler errors, so any
      // earlier failure stops the build. compile() reports its own failure, and the program runs
      // only when it returns true.
      if (!failures_.empty()) fail("build and runs skipped: the tool run failed");
      else if (build_.compiler.empty()) fail("a compile-and-run case needs --cc or --cxx");
      else if (compile(c)) run_program_cases(c);
    }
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

  void check_status(const std::string &prefix, const std::string &expected,
                    const run_result &r) {
    // "abort" asks for death by SIGABRT. Any other expectation is compared as decimal text with
    // the exit status, and a program killed by a signal never meets it.
    if (expected == "abort") {
      if (r.signal != SIGABRT) fail(prefix + "expected an abort, got status " + describe(r));
    } else if (r.signal != 0 || std::to_string(r.status) != expected) {
      fail(prefix + "expected status " + expected + ", got " + describe(r));
    }
  }

  // Builds ./prog from main.c and the generated sources; on failure the
  // compiler's command and output become the case's report.
  bool compile(const test_case &c) {
    std::vector<std::string> sources, extra;
    bool listed = false;
    for (const section &s : c.sections)
      if (s.kind == "build") {
        // Only a build section with words replaces the list of sources, while the flags of all
        // build sections accumulate.
        if (!s.words.empty()) sources = s.words, listed = true;
        std::vector<std::string> words = split_words(s.content);
        extra.insert(extra.end(), words.begin(), words.end());
      } else if (s.kind == "build-c" && !build_.cxx) {
        // flags that only a C compilation takes (a C standard)
        std::vector<std::string> words = split_words(s.content);
        extra.insert(extra.end(), words.begin(), words.end());
      }
    // Runs after the tool, so the default list takes in the generated sources together with those
    // the case wrote.
    if (!listed) sources = c_sources(dir_);
    std::vector<std::string> command{build_.compiler};
    // "-x c++" affects only the files named after it, so it has to come before the sources.
    if (build_.cxx) command.insert(command.end(), {"-x", "c++", "-std=c++11"});
    else command.push_back("-std=c99");
    command.insert(command.end(), {"-Wall", "-Wextra", "-pedantic", "-Werror"});
    command.insert(command.end(), build_.flags.begin(), build_.flags.end());
    // The case's flags follow the fixed ones because gcc and clang let a later flag, such as
    // another -std, override an earlier one.
    command.insert(command.end(), extra.begin(), extra.end());
    command.push_back("-I.");
    command.insert(command.end(), sources.begin(), sources.end());
    command.insert(command.end(), {"-o", "prog"});
    run_result r = run_program(build_.compiler, command, dir_, "", 300);
    // Success also requires silence, which catches messages that -Werror does not turn into
    // errors, such as a linker's warnings.
    if (r.status == 0 && r.signal == 0 && r.out.empty() && r.err.empty()) return true;
    std::string report = (r.status == 0 && r.signal == 0 ? "compile warned" : "compile failed, status " + describe(r)) +
                         ": " + join(command);
    std::istringstream output(r.out + r.err);
    std::string line;
    int shown = 0;
    while (std::getline(output, line)) {
      if (++shown > 60) {
        report += "\n    ... (compiler output cut after 60 lines)";
        break;
      }
      report += "\n    " + line;
    }
    fail(report);
    return false;
  }

  // Collects all runs first and executes them afterwards, since the sections that describe a run's
  // input and expectations follow its marker.
  void run_program_cases(const test_case &c) {
    std::vector<program_run> runs;
    for (const section &s : c.sections) {
      if (s.kind == "run") {
        program_run p;
        p.args = s.words;
        // Arguments may stand on the marker line, in the content, or both: "-v" on the marker and
        // "a b" below it give -v a b.
        std::vector<std::string> more = split_words(s.content);
        p.args.insert(p.args.end(), more.begin(), more.end());
        p.line = s.line;
        runs.push_back(p);
      } else if (s.kind.compare(0, 4, "run-") == 0) {
        // Without a run there is nothing to attach the section to, so the case fails before any
        // program is started.
        if (runs.empty()) {
          fail("line " + std::to_string(s.line) + ": '" + s.kind + "' before any run");
          return;
        }
        program_run &p = runs.back();
        if (s.kind == "run-stdin") p.input = repeat(s.content, s.words);
        else if (s.kind == "run-stdout") p.out = s.content;
        else if (s.kind == "run-stderr") p.err = s.content;
        else if (s.kind == "run-status") p.status = split_words(s.content).at(0);
        else if (s.kind == "run-file" && s.words.size() == 1) p.files.push_back(&s);
        else if (s.kind == "run-env") {
          std::istringstream lines(s.content);
          for (std::string line; std::getline(lines, line);) p.env.push_back(line);
        }
        else fail("line " + std::to_string(s.line) + ": unknown section '" + s.kind + "'");
      }
    }
    // All runs share the case's directory in table order, so a later run sees the files that
    // earlier ones left.
    for (const program_run &p : runs) {
      std::vector<std::string> words(build_.wrap);
      words.push_back("prog");
      words.insert(words.end(), p.args.begin(), p.args.end());
      // With a wrapper such as "valgrind -q", valgrind is executed with the words valgrind -q prog
      // and the arguments, and finds prog through the extended PATH. Without one, ./prog is
      // executed directly with argv[0] "prog".
      std::string program = build_.wrap.empty() ? "./prog" : build_.wrap[0];
      run_result r = run_program(program, words, dir_, p.input, 120, p.env);
      std::vector<std::string> shown{"prog"};
      shown.insert(shown.end(), p.args.begin(), p.args.end());
      std::string prefix = "run at line " + std::to_string(p.line) + " [" + join(shown) + "]: ";
      check_status(prefix, p.status, r);
      compare(prefix + "stdout", p.out, r.out);
      compare(prefix + "stderr", p.err, r.err);
      // Compared straight after their run, before the next run can change the same files.
      for (const section *s : p.files) {
        std::string actual;
        if (!read_file(dir_ + "/" + s->words[0], actual)) fail(prefix + s->words[0] + " was not written");
        else compare(prefix + s->words[0], s->content, actual);
      }
    }
  }

  // Handles the expectations about files the tool left; sections of other kinds pass through
  // without effect.
  void check_files(const section &s) {
    if (s.kind == "expect-file" && s.words.size() == 1) {
      std::string actual;
      if (!read_file(dir_ + "/" + s.words[0], actual)) fail(s.words[0] + " was not written");
      else compare(s.words[0], s.content, actual);
    } else if (s.kind == "expect-contains" && s.words.size() == 1) {
      // The excerpt must occur as one contiguous piece, its final line feed included: "int a\n" is
      // not found in "int ab\n" unless noeol drops the line feed.
      std::string actual;
      if (!read_file(dir_ + "/" + s.words[0], actual)) fail(s.words[0] + " was not written");
      else if (actual.find(s.content) == std::string::npos)
        fail(s.words[0] + " lacks the excerpt starting [" +
             s.content.substr(0, s.content.find('\n')) + "]");
    } else if (s.kind == "expect-mode" && s.words.size() == 1) {
      const std::vector<std::string> words = split_words(s.content);
      const std::string expected = words.empty() ? "" : words[0];
      struct stat info;
      // lstat does not follow a symbolic link, so a link to a regular file fails here.
      if (lstat((dir_ + "/" + s.words[0]).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        fail(s.words[0] + " is no regular file");
      } else {
        char actual[16];
        // Always at least four octal digits, compared as text: the expectation has to read 0644,
        // since 644 would not match.
        std::snprintf(actual, sizeof actual, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        if (expected != actual) fail(s.words[0] + " has mode " + actual + ", not " + expected);
      }
    } else if (s.kind == "expect-absent" && s.words.size() == 1) {
      if (access((dir_ + "/" + s.words[0]).c_str(), F_OK) == 0)
        fail(s.words[0] + " exists but should not");
    } else if (s.kind == "golden" && s.words.size() == 2) {
      std::string actual, expected;
      std::string golden = cases_dir_ + "/" + s.words[1];
      if (!read_file(dir_ + "/" + s.words[0], actual)) {
        fail(s.words[0] + " was not written");
      } else if (update_) {
        // In update mode the output becomes the new golden file and nothing is compared.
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
  // Held by reference, so the build_setup has to outlive the checker.
  const build_setup &build_;
  std::vector<std::string> failures_;
};

// Needed because the child changes directory before exec: with the working directory /src,
// "build/quillet" becomes "/src/build/quillet". A name without a slash is left for the PATH
// lookup.
std::string absolute(const std::string &path) {
  if (path.find('/') == std::string::npos || path[0] == '/') return path;
  char cwd[4096];
  return getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + path : path;
}

int usage() {
  std::cerr << "usage: case_runner [--cc <compiler> | --cxx <compiler>]\n"
               "                   [--cflags <flags>] [--wrap <command>] <tool> <file.cases>...\n";
  return 2;
}

}  // namespace

// Exit status: 0 when no case failed, 1 when one did, 2 for wrong usage or an unusable table, 77
// for a skipped test.
int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The one switch for rewriting golden files, shared with the unit tests.
  const char *update_goldens = std::getenv("QUILLET_UPDATE_GOLDENS");
  const bool update = update_goldens && std::string(update_goldens) == "1";
  build_setup build;
  std::size_t i = 0;
  // Every switch takes a value, which is why a switch in last place is a usage error before its
  // name is even looked at. The first word without "--" ends the switches.
  for (; i < args.size() && args[i].compare(0, 2, "--") == 0; ++i) {
    const std::string &opt = args[i];
    if (i + 1 >= args.size()) {
      return usage();
    } else if (opt == "--cc" || opt == "--cxx") {
      build.compiler = absolute(args[++i]);
      // opt still refers to the switch itself, although i has moved on to its value.
      build.cxx = opt == "--cxx";
    } else if (opt == "--cflags") {
      build.flags = split_words(args[++i]);
    } else if (opt == "--wrap") {
      build.wrap = split_words(args[++i]);
    } else {
      return usage();
    }
  }
  // Leaves the tool at index 0 and the tables after it.
  args.erase(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(i));
  if (args.size() < 2) return usage();
  // A missing compiler or wrapper skips the whole test (CTest's skip code).
  if (!build.compiler.empty() && !program_exists(build.compiler)) {
    std::cout << "skipped: compiler " << build.compiler << " not found\n";
    return 77;
  }
  if (!build.wrap.empty() && !program_exists(build.wrap[0])) {
    std::cout << "skipped: " << build.wrap[0] << " not found\n";
    return 77;
  }
  std::string tool = absolute(args[0]);
  int total = 0, failed = 0;
  for (std::size_t t = 1; t < args.size(); ++t) {
    // For "tests/e2e/basic.cases" this gives "tests/e2e/", whose slash is cut off below. Without a
    // slash, npos + 1 wraps to 0 and the directory is empty, which stands for ".".
    std::string dir = args[t].substr(0, args[t].find_last_of('/') + 1);
    // Each table gets its own checker because golden files are looked up relative to the table's
    // directory.
    case_checker checker(tool, dir.empty() ? "." : dir.substr(0, dir.size() - 1), update, build);
    case_table table = read_cases(args[t]);
    for (const test_case &c : table.cases) {
      ++total;
      if (!checker.run(c, table.shared)) ++failed;
    }
  }
  std::cout << total - failed << " of " << total << " cases passed\n";
  return failed == 0 ? 0 : 1;
}
