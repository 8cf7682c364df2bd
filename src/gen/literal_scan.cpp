#include "gen/literal_scan.h"

#include "text/decode.h"

namespace {

class scanner {
 public:
  explicit scanner(const std::string &text) : text_(text) {}

  std::vector<long_literal> long_ones(std::size_t limit) {
    std::vector<long_literal> found;
    while (pos_ < text_.size()) {
      if (skip_comment()) continue;
      const char c = text_[pos_];
      if (c == '\'') {
        quoted('\'');
      } else if (c == '"') {
        const std::size_t first_line = line_;
        std::size_t length = 0;
        do {
          length += decode_c_escapes(quoted('"')).size();
          skip_space_and_comments();
        } while (pos_ < text_.size() && text_[pos_] == '"');
        if (length > limit) found.push_back({first_line, length});
      } else {
        advance();
      }
    }
    return found;
  }

 private:
  void advance() {
    if (text_[pos_] == '\n') ++line_;
    ++pos_;
  }

  // At a comment: skips it and returns true.
  bool skip_comment() {
    if (text_.compare(pos_, 2, "/*") == 0) {
      const std::size_t end = text_.find("*/", pos_ + 2);
      const std::size_t stop = end == std::string::npos ? text_.size() : end + 2;
      while (pos_ < stop) advance();
      return true;
    }
    if (text_.compare(pos_, 2, "//") == 0) {
      while (pos_ < text_.size() && text_[pos_] != '\n') advance();
      return true;
    }
    return false;
  }

  void skip_space_and_comments() {
    while (pos_ < text_.size()) {
      if (skip_comment()) continue;
      const char c = text_[pos_];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') return;
      advance();
    }
  }

  // At a quote: the contents up to the closing one (escapes as written).
  std::string quoted(char quote) {
    ++pos_;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != quote && text_[pos_] != '\n') {
      if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) ++pos_;
      ++pos_;
    }
    std::string contents = text_.substr(start, pos_ - start);
    if (pos_ < text_.size() && text_[pos_] == quote) ++pos_;
    return contents;
  }

  const std::string &text_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
};

}  // namespace

std::vector<long_literal> long_literals(const std::string &c_text, std::size_t limit) {
  return scanner(c_text).long_ones(limit);
}
