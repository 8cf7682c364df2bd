// The names that within_two_edits compares words with, whose longest sizes
// its rows: a row too short for one of them would be written past its end.
#include "gen/errors.h"

#include <gtest/gtest.h>

#include <string>

#include "model/finalise.h"
#include "reader/read_description.h"

namespace {

// Reading and finalising both run because finalising adds options of its own, such as the version
// option that one case counts. A function that returns a value cannot use ASSERT, so a failed step
// is reported with its diagnostics and the length is still computed.
std::size_t longest_of(const std::string &text) {
  description desc;
  collected_diagnostics sink;
  EXPECT_EQ(read_description(text, std::string("t.qsp"), model_settings(), desc, sink), 0)
      << sink.text();
  EXPECT_EQ(quillet_finalise_model(desc, model_settings(), sink), 0) << sink.text();
  return longest_compared_name(desc);
}

// The expected numbers are lengths of single names. With commands alone the result is 6 for
// "commit", although the option names have 18 and 19 characters. In the last case the value of 27
// characters beats the command name of 19, which shows that a command's own options are searched
// too.
TEST(ErrorsTest, TheLongestComparedNameCountsWhatTheHintsCompare) {
  const struct {
    const char *what;
    const char *text;
    std::size_t longest;
  } cases[] = {
      {"without commands or detailed errors, nothing",
       "option \"verbose\" v \"v\" flag off\n", 0},
      {"commands alone compare their names only",
       "option \"a-very-long-option\" v \"v\" flag off\n"
       "command \"commit\" \"c\"\n"
       "option \"another-long-option\" - \"o\" flag off\n",
       6},
      {"detailed errors: a long name, and the automatic ones",
       "errors \"detailed\"\noption \"v\" v \"v\" flag off\n", 7},  // "version"
      {"detailed errors: an accepted value longer than every name",
       "errors \"detailed\"\n"
       "option \"mode\" m \"m\" values=\"fast\",\"paranoid-with-checksums\" optional\n",
       23},
      {"detailed errors: a command's option and value, and the command names",
       "errors \"detailed\"\noption \"v\" v \"v\" flag off\n"
       "command \"a-long-command-name\" \"c\"\n"
       "option \"cleanup\" - \"c\" values=\"strip\",\"leave-everything-as-written\" optional\n",
       27},
  };
  for (const auto &c : cases) EXPECT_EQ(longest_of(c.text), c.longest) << c.what;
}

}  // namespace
