// Where the reports about a description go: the reader, the option checks
// and finalisation hand each line of a report to a sink, in the order they
// find the problems, and the front end decides what becomes of them (the
// tool prints them on standard error as they come).
#ifndef QUILLET_READER_DIAGNOSTICS_H
#define QUILLET_READER_DIAGNOSTICS_H

#include <string>

class diagnostics {
 public:
  virtual ~diagnostics() = default;
  // One line of a report, without its line feed.
  virtual void report(const std::string &line) = 0;
};

// A sink that keeps every line, each followed by a line feed, in one text.
class collected_diagnostics : public diagnostics {
 public:
  void report(const std::string &line) override {
    text_ += line;
    text_ += '\n';
  }
  const std::string &text() const { return text_; }
  void clear() { text_.clear(); }

 private:
  std::string text_;
};

#endif
