// The CMake module checks the tool options given to its functions at
// configure time, before the tool is built, so it keeps its own copy of the
// tool's option table (cmake/QuilletFunctions.cmake).  That copy must be the
// table of the tool's description, src/tool/cmdline.qsp, as the tool reads
// it: every option, the automatic ones included, with its short name and
// argument kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "model/argtypes.h"
#include "model/description.h"
#include "tool/cmdline.h"
#include "tool/load_description.h"

namespace {

const std::string source_dir = QUILLET_SOURCE_DIR;

// An entry as the module writes it: "long|short|kind", the short name empty
// when there is none, the kind 0 for no argument, 1 for a required one and 2
// for an optional one.
std::string entry_of(const quillet_option &option) {
  const char kind = option.arg_type == ARG_NO || option.arg_type == ARG_FLAG ? '0'
                    : option.arg_optional                                   ? '2'
                                                                            : '1';
  std::string entry = option.long_name.value_or("") + "|";
  if (option.short_name) entry += option.short_name;
  return entry + "|" + kind;
}

// The tool's options as the tool has them: its description read and
// finalised as the tool reads a description.
std::vector<std::string> description_table() {
  std::vector<std::string> words{"quillet", "-i", source_dir + "/src/tool/cmdline.qsp"};
  std::vector<char *> argv;
  for (std::string &word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  quillet_args_info tool;
  EXPECT_EQ(cmdline_parser(static_cast<int>(words.size()), argv.data(), &tool), 0);
  description desc;
  collected_diagnostics sink;
  EXPECT_EQ(load_description(tool, desc, sink), 0) << sink.text();
  cmdline_parser_free(&tool);
  std::vector<std::string> table;
  for (const auto &option : desc.options) table.push_back(entry_of(*option));
  return table;
}

// The quoted entries of the module's table function.
std::vector<std::string> module_table() {
  std::ifstream file(source_dir + "/cmake/QuilletFunctions.cmake");
  std::stringstream text;
  text << file.rdbuf();
  const std::string module = text.str();
  const std::size_t start = module.find("function(_quillet_tool_option_table");
  const std::size_t end = module.find("endfunction()", start);
  EXPECT_NE(start, std::string::npos) << "the module has no table function";
  if (start == std::string::npos || end == std::string::npos) return {};
  const std::string body = module.substr(start, end - start);
  std::vector<std::string> table;
  for (std::size_t open = body.find('"'); open != std::string::npos;) {
    const std::size_t close = body.find('"', open + 1);
    if (close == std::string::npos) break;
    table.push_back(body.substr(open + 1, close - open - 1));
    open = body.find('"', close + 1);
  }
  return table;
}

// The entries of `from` that `other` lacks, one per line.
std::string lacking(std::vector<std::string> from, std::vector<std::string> other) {
  std::sort(from.begin(), from.end());
  std::sort(other.begin(), other.end());
  std::vector<std::string> missing;
  std::set_difference(from.begin(), from.end(), other.begin(), other.end(),
                      std::back_inserter(missing));
  std::string text;
  for (const std::string &entry : missing) text += "  " + entry + "\n";
  return text;
}

TEST(CMakeOptionTable, IsTheTableOfTheToolsDescription) {
  const std::vector<std::string> tool = description_table();
  const std::vector<std::string> module = module_table();
  ASSERT_FALSE(tool.empty());
  EXPECT_EQ(lacking(tool, module), "")
      << "cmake/QuilletFunctions.cmake lacks these options of the tool";
  EXPECT_EQ(lacking(module, tool), "")
      << "cmake/QuilletFunctions.cmake has these entries, which the tool has not";
}

}  // namespace
