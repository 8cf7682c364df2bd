// The list of fixed texts holds every message the templates print: each
// printf format written in a template of the generated source, with the
// parts the templates fill in ("${...}") standing as %s, is listed (and
// flagged as a format when it has conversions, below).  Formats without a word (the "%s\n" that prints a help line) print
// texts, not messages of their own.
#include "skels/messages.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text of the C literal that starts at `at` (after its quote), with
// the template's holes as %s.
std::string literal_at(const std::string &source, std::size_t at) {
  std::string text;
  for (; at < source.size() && source[at] != '"'; ++at) {
    if (source[at] == '\\' && at + 1 < source.size()) {
      const char c = source[++at];
      text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else if (source.compare(at, 2, "${") == 0) {
      at = source.find('}', at);
      text += "%s";
    } else {
      text += source[at];
    }
  }
  return text;
}

// The formats of the printf calls in `source`: the first literal after the
// call's parenthesis (after the stream, for fprintf).
std::vector<std::string> printed_formats(const std::string &source) {
  std::vector<std::string> formats;
  for (std::size_t at = source.find("printf"); at != std::string::npos;
       at = source.find("printf", at + 1)) {
    const std::size_t open = source.find('(', at);
    const std::size_t quote = source.find('"', open);
    if (open == std::string::npos || quote == std::string::npos) break;
    const std::string between = source.substr(open + 1, quote - open - 1);
    // A declaration or a call whose format is no literal has none.
    if (between.find_first_not_of(" \t\n") != std::string::npos &&
        between.find_first_not_of(" \t\n") != between.find("std") &&
        between.find("outfile") == std::string::npos)
      continue;
    formats.push_back(literal_at(source, quote + 1));
  }
  return formats;
}

// Whether a format holds a letter besides its conversions.
bool has_words(const std::string &format) {
  for (std::size_t at = 0; at < format.size(); ++at) {
    if (format[at] == '%') {
      at = format.find_first_not_of("-+ #0123456789.*l", at + 1);  // at the conversion
      if (at == std::string::npos) break;
    } else if (std::isalpha(static_cast<unsigned char>(format[at]))) {
      return true;
    }
  }
  return false;
}

TEST(FixedMessages, HoldEveryMessageTheTemplatesPrint) {
  const std::string folder = QUILLET_SOURCE_DIR "/src/skels/source/";
  DIR *dir = opendir(folder.c_str());
  ASSERT_NE(dir, nullptr);
  std::vector<std::string> files;
  while (const dirent *entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".cpp") == 0) files.push_back(name);
  }
  closedir(dir);
  ASSERT_FALSE(files.empty());
  unsigned messages = 0;
  for (const std::string &file : files)
    for (const std::string &format : printed_formats(read_file(folder + file))) {
      if (!has_words(format)) continue;
      ++messages;
      const auto &list = fixed_messages();
      const bool listed = std::any_of(list.begin(), list.end(), [&](const fixed_message &m) {
        return format == m.text;
      });
      EXPECT_TRUE(listed) << file << ": [" << format << "] is not listed";
    }
  EXPECT_GT(messages, 0u);  // the scan found the messages at all
}

TEST(FixedMessages, EachTextOnceAndFlaggedByItsConversions) {
  const auto &list = fixed_messages();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string text = list[i].text;
    EXPECT_FALSE(text.empty());
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(text, list[j].text) << "listed twice";
    // A text with a conversion is a format; one without, as printf prints
    // it, need not be.
    const bool converts = text.find('%') != std::string::npos;
    EXPECT_EQ(list[i].format, converts) << text;
  }
}

}  // namespace
