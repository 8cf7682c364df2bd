// Where every report goes.  The reader, the checks of the model and of the
// generator and the writing of files hand each line of a report to a sink,
// in the order they find the problems, and the front end decides what
// becomes of them (quillet and qsp print them on standard error as they
// come; the tests keep them).  No stage below the front ends writes a
// report anywhere else.
//
// A sink also carries the name that reports give a description read from
// standard input, which has no file name: the name of the program that
// reads it ("quillet", "qsp").
#ifndef QUILLET_REPORT_DIAGNOSTICS_H
#define QUILLET_REPORT_DIAGNOSTICS_H

#include <string>
#include <utility>
#include <vector>

class diagnostics {
 public:
  explicit diagnostics(std::string standard_input_name)
      : standard_input_name_(std::move(standard_input_name)) {}
  virtual ~diagnostics() = default;

  // One line of a report, without its line feed.
  virtual void report(const std::string &line) = 0;

  const std::string &standard_input_name() const { return standard_input_name_; }

  // The file a report names: `file` as given, or the standard-input name
  // when there is none (null).  A name is shown up to its first NUL byte,
  // as a C string would be.
  std::string file_name(const std::string *file) const {
    return file ? std::string(file->c_str()) : standard_input_name_;
  }

  // The start of a report about a place in a description: "<file>:<line>: ",
  // or "<file>: " when the line is not known (0).
  std::string place(const std::string *file, int line) const {
    std::string text = file_name(file);
    if (line > 0) text += ":" + std::to_string(line);
    return text + ": ";
  }

 private:
  std::string standard_input_name_;
};

// Prints every line on standard error as it comes.
class stderr_diagnostics : public diagnostics {
 public:
  explicit stderr_diagnostics(std::string standard_input_name)
      : diagnostics(std::move(standard_input_name)) {}
  void report(const std::string &line) override;
};

// Keeps every line, in order.  Named as quillet names standard input
// unless told otherwise.
class collected_diagnostics : public diagnostics {
 public:
  explicit collected_diagnostics(std::string standard_input_name = "quillet")
      : diagnostics(std::move(standard_input_name)) {}
  void report(const std::string &line) override { lines_.push_back(line); }

  const std::vector<std::string> &lines() const { return lines_; }
  // Every line followed by a line feed, as standard error would show them.
  std::string text() const {
    std::string joined;
    for (const std::string &line : lines_) joined += line + '\n';
    return joined;
  }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

#endif
