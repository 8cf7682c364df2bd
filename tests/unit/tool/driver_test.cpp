// The driver's reading of the description input: standard input is read to
// its end, and a failed read ends the run with status 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tool/driver.h"

namespace {

// Runs in a child process (the parent's standard streams stay untouched):
// reads standard input from `input` and writes standard output to
// `output`, then exits with the driver's status.
[[noreturn]] void run_on_standard_input(const std::string &input, const std::string &output,
                                        std::vector<std::string> words) {
  if (!std::freopen(input.c_str(), "r", stdin)) std::exit(3);
  if (!output.empty() && !std::freopen(output.c_str(), "w", stdout)) std::exit(3);
  words.insert(words.begin(), "quillet");
  std::vector<char *> argv;
  for (std::string &word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int status = run_driver(static_cast<int>(words.size()), argv.data());
  std::fflush(stdout);
  std::exit(status);
}

TEST(DriverInputDeathTest, ReadsStandardInputToTheEnd) {
  // Larger than one read block, with the statements that matter at its end.
  const std::string input = testing::TempDir() + "driver_input.qsp";
  const std::string output = testing::TempDir() + "driver_output.txt";
  {
    std::ofstream file(input);
    for (int i = 0; i < 20000; ++i) file << "# comment line\n";
    file << "package \"p\"\nversion \"1\"\n";
  }
  EXPECT_EXIT(run_on_standard_input(input, output, {"--show-version"}),
              testing::ExitedWithCode(0), "");
  std::ifstream printed(output);
  std::stringstream text;
  text << printed.rdbuf();
  EXPECT_EQ(text.str(), "p 1\n");
  std::remove(input.c_str());
  std::remove(output.c_str());
}

TEST(DriverInputDeathTest, ReadErrorEndsTheRunWithStatus2) {
  // Reading a directory fails.
  EXPECT_EXIT(run_on_standard_input(testing::TempDir(), "", {}), testing::ExitedWithCode(2),
              "^quillet: error reading the description: .*\n$");
}

}  // namespace
