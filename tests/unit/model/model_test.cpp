// Definition operations: what they record and which clashes they report.
#include <gtest/gtest.h>

#include "tool/cmdline.h"
#include "model/definitions.h"
#include "model/globals.h"
#include "model/validation.h"
#include "option_records.h"

namespace {

class DefinitionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    quillet_free();
    args_info = quillet_args_info{};
  }
  void TearDown() override { quillet_free(); }

  static std::unique_ptr<quillet_option> record(const char *long_name,
                                                char short_name) {
    return option_record(long_name, short_name);
  }

  static void add(const char *long_name, char short_name) {
    auto option = record(long_name, short_name);
    ASSERT_EQ(quillet_add_option(option), 0);
  }
};

TEST_F(DefinitionTest, ScalarDefinitionsStoreCopies) {
  EXPECT_EQ(quillet_define_package("pkg"), 0);
  EXPECT_EQ(quillet_define_versiontext(""), 0);
  EXPECT_EQ(quillet_package, maybe_text("pkg"));
  EXPECT_EQ(quillet_versiontext, maybe_text(""));  // empty is defined
  EXPECT_FALSE(quillet_usage.has_value());
}

TEST_F(DefinitionTest, GroupAndModeRedefinitionKeepTheFirst) {
  EXPECT_EQ(quillet_add_group("g", std::string("first"), 1), 0);
  EXPECT_EQ(quillet_add_group("g", std::string("second"), 0), 1);
  EXPECT_EQ(quillet_groups.at("g").desc, "first");
  EXPECT_TRUE(quillet_groups.at("g").required);

  EXPECT_EQ(quillet_add_group("h", std::nullopt, 7), 0);
  EXPECT_EQ(quillet_groups.at("h").desc, "");
  EXPECT_TRUE(quillet_groups.at("h").required);  // any non-zero is true

  EXPECT_EQ(quillet_add_mode("m", std::nullopt), 0);
  EXPECT_EQ(quillet_add_mode("m", std::string("other")), 1);
  EXPECT_EQ(quillet_modes.at("m").desc, "");
  EXPECT_EQ(quillet_modes.size(), 1u);
}

TEST_F(DefinitionTest, ClashTestStopsAtTheFirstClashingRecord) {
  add("alpha", 'a');
  add("beta", 'b');
  add("gamma", 0);
  struct {
    const char *long_name;
    char short_name;
    int expected;
  } cases[] = {
      {"delta", 'a', 3},  // short name taken, long name new
      {"alpha", 'a', 2},  // both names clash with one record: long wins
      {"alpha", 'z', 2},
      {"beta", 'a', 3},   // alpha (short) is met before beta (long)
      {"alpha", 'b', 2},
      {"delta", 0, 0},    // 0 never clashes with short-less records
      {"delta", 'z', 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(quillet_has_option(c.long_name, c.short_name), c.expected)
        << c.long_name << " " << c.short_name;
  EXPECT_EQ(quillet_has_option(*record("x", 'b')), 3);
}

TEST_F(DefinitionTest, RejectedOptionStaysWithTheCaller) {
  add("alpha", 'a');
  auto clash = record("other", 'a');
  EXPECT_EQ(quillet_add_option(clash), 3);
  ASSERT_NE(clash, nullptr);
  EXPECT_EQ(quillet_options.size(), 1u);

  auto fresh = record("other", 'o');
  EXPECT_EQ(quillet_add_option(fresh), 0);
  EXPECT_EQ(fresh, nullptr);
  EXPECT_EQ(quillet_options.back()->long_name, maybe_text("other"));
}

TEST_F(DefinitionTest, PendingTextsConcatenateIntoTheNextOption) {
  quillet_set_text(std::string("A\n"));
  quillet_set_text(std::string("B"));
  auto first = record("first", 0);
  ASSERT_EQ(quillet_check_option(*first, false, false), 0);
  EXPECT_EQ(first->text_before, maybe_text("A\nB"));
  EXPECT_FALSE(current_text.has_value());

  auto second = record("second", 0);
  ASSERT_EQ(quillet_check_option(*second, false, false), 0);
  EXPECT_FALSE(second->text_before.has_value());

  quillet_set_text(std::string("C"));
  quillet_set_text(std::nullopt);
  EXPECT_FALSE(current_text.has_value());
}

TEST_F(DefinitionTest, SectionWithoutDescriptionResetsIt) {
  quillet_set_section("one", std::string("about one"));
  auto first = record("first", 0);
  ASSERT_EQ(quillet_check_option(*first, false, false), 0);
  quillet_set_section("two", std::nullopt);
  auto second = record("second", 0);
  ASSERT_EQ(quillet_check_option(*second, false, false), 0);

  EXPECT_EQ(first->section, maybe_text("one"));
  EXPECT_EQ(first->section_desc, maybe_text("about one"));
  EXPECT_EQ(second->section, maybe_text("two"));
  EXPECT_FALSE(second->section_desc.has_value());
}

TEST_F(DefinitionTest, LaterArgsReplaceEarlierOnes) {
  quillet_set_args(std::string("--no-help"));
  quillet_set_args(std::string("--long-help"));
  EXPECT_EQ(current_args, maybe_text("--long-help"));
  quillet_set_args(std::nullopt);
  EXPECT_FALSE(current_args.has_value());
}

}  // namespace
