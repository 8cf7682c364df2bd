// The report sink: where its reports place a problem, and how standard
// input is named there.
#include "report/diagnostics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Diagnostics, PlacesNameTheFileOrTheSinksNameForStandardInput) {
  const collected_diagnostics quillet;
  const collected_diagnostics qsp("qsp");
  const std::string file = "dir/in.qsp";
  EXPECT_EQ(quillet.place(&file, 12), "dir/in.qsp:12: ");
  EXPECT_EQ(quillet.place(&file, 0), "dir/in.qsp: ");
  EXPECT_EQ(quillet.place(nullptr, 3), "quillet:3: ");
  EXPECT_EQ(qsp.place(nullptr, 3), "qsp:3: ");
  EXPECT_EQ(qsp.place(nullptr, 0), "qsp: ");
  // A file name stops at its first NUL byte, as a C string would.
  const std::string with_nul("a.qsp\0b", 7);
  EXPECT_EQ(qsp.place(&with_nul, 1), "a.qsp:1: ");
}

TEST(Diagnostics, ACollectingSinkKeepsTheLinesInOrder) {
  collected_diagnostics sink;
  sink.report("first");
  sink.report("");
  sink.report("third");
  EXPECT_EQ(sink.lines(), (std::vector<std::string>{"first", "", "third"}));
  EXPECT_EQ(sink.text(), "first\n\nthird\n");
  sink.clear();
  EXPECT_EQ(sink.text(), "");
}

}  // namespace
