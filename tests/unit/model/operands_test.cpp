// The count an operands statement allows, as messages and pages say it, and
// the agreement of its word with --unamed-opts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/description.h"
#include "model/operands.h"

namespace {

// Gives both tests a statement with the word FILE, so that cases differ only in their bounds. An
// empty max stands for no upper limit.
operands_statement counted(unsigned long long min, std::optional<unsigned long long> max) {
  operands_statement operands;
  operands.word = "FILE";
  operands.min = min;
  operands.max = max;
  return operands;
}

// A minimum of 0 without a maximum sets no bound at all, so the text is empty and
// has_count_bounds() is false. Equal bounds read "exactly", even for 1.
TEST(OperandCount, TextOfEachKindOfBounds) {
  using numbers = std::vector<std::string>;
  const struct {
    unsigned long long min;
    std::optional<unsigned long long> max;
    const char *text;
    const char *format;  // the same for a translated parser
    numbers filled;
  } cases[] = {
      {0, std::nullopt, "", "", {}},
      {1, std::nullopt, "at least 1", "at least %s", {"1"}},
      {0, 2, "at most 2", "at most %s", {"2"}},
      {2, 2, "exactly 2", "exactly %s", {"2"}},
      {1, 1, "exactly 1", "exactly %s", {"1"}},
      {1, 3, "between 1 and 3", "between %s and %s", {"1", "3"}},
  };
  for (const auto &c : cases) {
    const operands_statement operands = counted(c.min, c.max);
    EXPECT_EQ(operand_count_text(operands), c.text);
    EXPECT_EQ(has_count_bounds(operands), *c.text != '\0');
    // Starts with an old entry to show that the call replaces the list, also when there are no
    // numbers to fill in.
    numbers filled{"stale"};
    EXPECT_EQ(operand_count_format(operands, filled), c.format);
    EXPECT_EQ(filled, c.filled);
  }
}

TEST(OperandsWord, DiffersFromUnamedOptsOnlyWhenTheWordsDo) {
  description desc;
  desc.input_name = std::make_shared<const std::string>("in.qsp");
  desc.operands = counted(1, std::nullopt);
  desc.operands->line = 3;
  command_entry command;
  command.name = "add";
  command.desc.input_name = desc.input_name;
  command.desc.operands = counted(0, std::nullopt);
  command.desc.operands->word = "SOURCE";
  command.desc.operands->line = 7;
  desc.commands.push_back(std::move(command));

  collected_diagnostics sink;
  // Without a word from the option there is nothing to disagree with.
  EXPECT_TRUE(operands_agree(desc, std::nullopt, sink));
  EXPECT_FALSE(operands_agree(desc, std::string("FILE"), sink));
  EXPECT_EQ(sink.text(), "in.qsp:7: operands word 'SOURCE' differs from the word 'FILE' of --unamed-opts\n");
}

}  // namespace
