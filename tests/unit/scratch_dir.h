// A fresh folder for a test that writes files, removed with all it holds
// when the test ends, and reading a file back whole.
#ifndef QUILLET_TESTS_SCRATCH_DIR_H
#define QUILLET_TESTS_SCRATCH_DIR_H

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

class ScratchDirTest : public ::testing::Test {
 public:
  // The bytes of the file at `path`; empty when there is none.
  static std::string read_file(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  }

 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quillet-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    const std::string cleanup = "rm -rf '" + dir + "'";
    EXPECT_EQ(std::system(cleanup.c_str()), 0);
  }
  std::string dir;
};

#endif
