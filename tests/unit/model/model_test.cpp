// Definition operations: what they record and which clashes they report.
#include <gtest/gtest.h>

#include "model/definitions.h"
#include "model/validation.h"
#include "option_records.h"

namespace {

// Applies the definition calls to one empty description per test and checks their return codes and
// what they leave behind. Records enter the description through add(), while check() is the step
// that gives a record the pending text and the current section, so tests of those two call check()
// after setting them. Success is 0, a repeated group or mode is 1, and a clash is 2 for the long
// name or 3 for the short one.
class DefinitionTest : public ::testing::Test {
 protected:
  static std::unique_ptr<quillet_option> record(const char *long_name,
                                                char short_name) {
    return option_record(long_name, short_name);
  }

  // A failed ASSERT leaves only this helper, not the test that called it.
  void add(const char *long_name, char short_name) {
    auto option = record(long_name, short_name);
    ASSERT_EQ(quillet_add_option(desc, option), 0);
  }

  // Checks a record with the default settings, as the reader does.
  check_code check(quillet_option &option) {
    return quillet_check_option(desc, model_settings(), option, false, false);
  }

  description desc;
};

TEST_F(DefinitionTest, ScalarDefinitionsStoreCopies) {
  EXPECT_EQ(quillet_define_package(desc, "pkg"), 0);
  EXPECT_EQ(quillet_define_versiontext(desc, ""), 0);
  EXPECT_EQ(desc.package, maybe_text("pkg"));
  EXPECT_EQ(desc.versiontext, maybe_text(""));  // empty is defined
  EXPECT_FALSE(desc.usage.has_value());
}

// The refused call changes nothing: required stays true although the second call passes 0. A
// missing description is stored as an empty text.
TEST_F(DefinitionTest, GroupAndModeRedefinitionKeepTheFirst) {
  EXPECT_EQ(quillet_add_group(desc, "g", std::string("first"), 1), 0);
  EXPECT_EQ(quillet_add_group(desc, "g", std::string("second"), 0), 1);
  EXPECT_EQ(desc.groups.at("g").desc, "first");
  EXPECT_TRUE(desc.groups.at("g").required);

  EXPECT_EQ(quillet_add_group(desc, "h", std::nullopt, true), 0);
  EXPECT_EQ(desc.groups.at("h").desc, "");
  EXPECT_TRUE(desc.groups.at("h").required);

  EXPECT_EQ(quillet_add_mode(desc, "m", std::nullopt), 0);
  EXPECT_EQ(quillet_add_mode(desc, "m", std::string("other")), 1);
  EXPECT_EQ(desc.modes.at("m").desc, "");
  EXPECT_EQ(desc.modes.size(), 1u);
}

// Records are tried in the order they were added, and within one record the long name is tested
// before the short one.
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
    EXPECT_EQ(quillet_has_option(desc, c.long_name, c.short_name), c.expected)
        << c.long_name << " " << c.short_name;
  EXPECT_EQ(quillet_has_option(desc, *record("x", 'b')), 3);
}

// The pointer is passed by reference and emptied only on success, so after a clash the caller
// still owns the record.
TEST_F(DefinitionTest, RejectedOptionStaysWithTheCaller) {
  add("alpha", 'a');
  auto clash = record("other", 'a');
  EXPECT_EQ(quillet_add_option(desc, clash), 3);
  ASSERT_NE(clash, nullptr);
  EXPECT_EQ(desc.options.size(), 1u);

  auto fresh = record("other", 'o');
  EXPECT_EQ(quillet_add_option(desc, fresh), 0);
  EXPECT_EQ(fresh, nullptr);
  EXPECT_EQ(desc.options.back()->long_name, maybe_text("other"));
}

// Texts are joined without a separator, and the first checked option uses them up, so the second
// gets none.
TEST_F(DefinitionTest, PendingTextsConcatenateIntoTheNextOption) {
  quillet_set_text(desc, std::string("A\n"));
  quillet_set_text(desc, std::string("B"));
  auto first = record("first", 0);
  ASSERT_EQ(check(*first), 0);
  EXPECT_EQ(first->text_before, maybe_text("A\nB"));
  EXPECT_FALSE(desc.pending_text.has_value());

  auto second = record("second", 0);
  ASSERT_EQ(check(*second), 0);
  EXPECT_FALSE(second->text_before.has_value());

  quillet_set_text(desc, std::string("C"));
  // An absent text discards what is pending instead of adding nothing to it.
  quillet_set_text(desc, std::nullopt);
  EXPECT_FALSE(desc.pending_text.has_value());
}

TEST_F(DefinitionTest, SectionWithoutDescriptionResetsIt) {
  quillet_set_section(desc, "one", std::string("about one"));
  auto first = record("first", 0);
  ASSERT_EQ(check(*first), 0);
  quillet_set_section(desc, "two", std::nullopt);
  auto second = record("second", 0);
  ASSERT_EQ(check(*second), 0);

  EXPECT_EQ(first->section, maybe_text("one"));
  EXPECT_EQ(first->section_desc, maybe_text("about one"));
  EXPECT_EQ(second->section, maybe_text("two"));
  EXPECT_FALSE(second->section_desc.has_value());
}

// Unlike pending texts, args are not joined.
TEST_F(DefinitionTest, LaterArgsReplaceEarlierOnes) {
  quillet_set_args(desc, std::string("--no-help"));
  quillet_set_args(desc, std::string("--long-help"));
  EXPECT_EQ(desc.args, maybe_text("--long-help"));
  quillet_set_args(desc, std::nullopt);
  EXPECT_FALSE(desc.args.has_value());
}

}  // namespace
