/*
 * Pins down the usage text built from an option list and a settings record, from a single option's
 * item up to the wrapped string with its mode lines. The tests fill a list, set the remaining
 * fields directly and compare the result with literal text. One test takes the line apart into
 * lead, body and tail pieces, and checks that laying them out gives the same string again. Line
 * breaks in the expected results are the two characters backslash and n, not real newlines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "text/usage_text.h"
#include "option_records.h"

namespace {

// Returns a reference to the new option so that a test can set fields the parameters don't cover,
// such as mode_name or hidden. A short_name of 0 means the option has none.
quillet_option &add(option_list &list, const char *long_name, char short_name,
                    arg_type_code type = ARG_NO, bool required = false) {
  return append_finished_option(list, long_name, short_name, "text", type, required);
}

// The mode map is rebuilt from the list on every call, so it always matches the options as they
// are at that moment.
std::string usage(const option_list &options, const usage_settings &settings) {
  return generate_usage_string(options, build_mode_option_map(options), settings);
}

std::string item(const quillet_option &option) {
  std::ostringstream out;
  generate_option_usage_string(option, out);
  return out.str();
}

TEST(OptionUsageItem, Forms) {
  option_list options;
  // Each item carries its own leading blank, so items can be joined without separators. A required
  // option has no brackets; the argument follows the short name directly but the long name after
  // an equals sign.
  EXPECT_EQ(item(add(options, "int-opt", 'i', ARG_INT, 1)), " -iINT|--int-opt=INT");
  EXPECT_EQ(item(add(options, "help", 'h')), " [-h|--help]");
  EXPECT_EQ(item(add(options, "fast", 0, ARG_FLAG)), " [--fast]");
  EXPECT_EQ(item(add(options, "name", 0, ARG_STRING, 1)), " --name=STRING");
  quillet_option &labelled = add(options, "in", 'f', ARG_STRING);
  // The label takes the place of the type's word, STRING, in both the short and the long form.
  labelled.type_label = "file";
  labelled.arg_optional = true;  // not marked in usage
  EXPECT_EQ(item(labelled), " [-ffile|--in=file]");
}

TEST(OptionUsageItemDeathTest, TypeCodeOutOfRangeIsAnInternalBug) {
  option_list options;
  quillet_option &broken = add(options, "bad", 0, static_cast<arg_type_code>(ARG_TYPE_COUNT));
  // EXPECT_DEATH runs the call in a child process, so the abort doesn't end the test program. The
  // pattern accepts any line number, which lets usage_text.cpp change freely.
  EXPECT_DEATH(item(broken), "quillet: bug found in usage_text.cpp:[0-9]+!!");
}

TEST(UsageString, ShortForm) {
  option_list options;
  add(options, "help", 'h');
  struct {
    // Without a package the result keeps the blank before [OPTIONS]...; without an operand word
    // nothing follows the options.
    maybe_text package, unamed;
    bool required, single;  // the operands' count: at least one, at most one
    std::string expected;
  } cases[] = {
      {std::string("sample"), std::nullopt, false, false, "sample [OPTIONS]..."},
      {std::nullopt, std::nullopt, false, false, " [OPTIONS]..."},
      {std::string("sample"), std::string("FILES"), false, false, "sample [OPTIONS]... [FILES]..."},
      {std::string("cp"), std::string("SOURCE"), true, false, "cp [OPTIONS]... SOURCE..."},
      {std::string("cat"), std::string("FILE"), false, true, "cat [OPTIONS]... [FILE]"},
      {std::string("rmdir"), std::string("DIR"), true, true, "rmdir [OPTIONS]... DIR"},
  };
  for (const auto &c : cases) {
    // Fresh settings for each case keep one row's values from leaking into the next.
    usage_settings settings;
    settings.package = c.package;
    settings.unamed_opts = c.unamed;
    // The two flags act independently: required drops the brackets and single drops the dots,
    // giving [FILES]..., SOURCE..., [FILE] and DIR for the four combinations.
    settings.operands_required = c.required;
    settings.single_operand = c.single;
    EXPECT_EQ(usage(options, settings), c.expected);
  }
}

TEST(UsageString, LongHelpListsRequiredFirstAndSkipsHiddenAndModeOptions) {
  option_list options;
  add(options, "help", 'h');
  // Added after help but expected before it, because required options come first.
  add(options, "int-opt", 'i', ARG_INT, 1);
  add(options, "secret", 's').hidden = true;
  add(options, "in-mode", 'm').mode_name = "m";
  usage_settings settings;
  settings.package = "sample";
  settings.long_help = true;
  settings.unamed_opts = "FILES";
  // The mode line is appended after the main line.
  EXPECT_EQ(usage(options, settings),
            "sample -iINT|--int-opt=INT [-h|--help] [FILES]..."
            "\\n  or : sample [-m|--in-mode]");
}

TEST(UsageString, ModeLinesInNameOrderRequiredFirst) {
  option_list options;
  add(options, "help", 'h');
  // Mode b is added before mode a, and alpha-opt before alpha-req, so list order alone would fail
  // this test.
  add(options, "bee", 'b').mode_name = "b";
  add(options, "alpha-opt", 'x').mode_name = "a";
  add(options, "alpha-req", 'r', ARG_STRING, 1).mode_name = "a";
  add(options, "alpha-hidden", 'y').mode_name = "a";
  // back() is the alpha-hidden option just added; it must be missing from mode a's line too.
  options.back()->hidden = true;
  usage_settings settings;
  settings.long_help = true;
  EXPECT_EQ(usage(options, settings),
            " [-h|--help]"
            "\\n  or :  -rSTRING|--alpha-req=STRING [-x|--alpha-opt]"
            "\\n  or :  [-b|--bee]");
  // The same list in short form gives no mode lines at all.
  settings.long_help = false;
  EXPECT_EQ(usage(options, settings), " [OPTIONS]...");
}

TEST(UsageString, LongTextWrapsBeforeColumn80AndContinuesAtColumn9) {
  option_list options;
  for (const char *name : {"first-option", "second-option", "third-option",
                           "fourth-option", "fifth-option"})
    add(options, name, 0);
  usage_settings settings;
  // The returned string lacks "Usage: ", yet wrapping counts its 7 columns, plus 4 for prog. After
  // the break, 9 blanks and two items of 17 characters reach only column 43, so there is no second
  // break.
  settings.package = "prog";
  settings.long_help = true;
  // "Usage: prog" is 11 columns; the items are 17 and 18 characters, so four
  // of them end at column 11 + 17 + 18 + 17 + 18 = 81: the fourth moves.
  EXPECT_EQ(usage(options, settings),
            "prog [--first-option] [--second-option] [--third-option]"
            "\\n         [--fourth-option] [--fifth-option]");
}

TEST(UsageString, ExplicitUsageStandsAloneWrappedFromColumnZero) {
  option_list options;
  add(options, "help", 'h');
  add(options, "m", 'm').mode_name = "mode";
  usage_settings settings;
  settings.package = "sample";
  // This text replaces everything else: package, options, operands and mode lines are all left out
  // although they are set. Its newline becomes the escape, with no indent after it.
  settings.usage = "sample [options] file\nmore";
  settings.long_help = true;
  settings.unamed_opts = "FILES";
  EXPECT_EQ(usage(options, settings), "sample [options] file\\nmore");
}

// The words a translation replaces, one by one; the package, the option
// items and the operands' word as they stand; the modes' lines after the
// wrapped text.
TEST(UsageLine, TranslatesItsWordsOneByOne) {
  option_list options;
  add(options, "help", 'h');
  add(options, "m", 'm').mode_name = "mode";
  usage_settings settings;
  settings.package = "prog";
  settings.commands = true;
  settings.unamed_opts = "FILES";
  // Reduces each piece to whether it is translated and its text, so whole sequences can be
  // compared at once.
  const auto texts = [](const std::vector<help_piece> &pieces) {
    std::vector<std::pair<bool, std::string>> list;
    for (const help_piece &piece : pieces)
      list.emplace_back(piece.kind == help_piece::role::translated, piece.text);
    return list;
  };
  using list = std::vector<std::pair<bool, std::string>>;
  help_line line = usage_line(options, build_mode_option_map(options), settings);
  EXPECT_EQ(texts(line.lead), (list{{true, "Usage:"}, {false, " "}}));
  // The blanks around the translated words are separate pieces, so a translation never has to
  // contain them.
  EXPECT_EQ(texts(line.body), (list{{false, "prog"},
                                    {false, " "},
                                    {true, "[OPTIONS]..."},
                                    {false, " "},
                                    {true, "COMMAND [ARGS]..."},
                                    {false, " [FILES]..."}}));
  EXPECT_TRUE(line.column_follows_lead);
  EXPECT_EQ(laid_out(line), "Usage: " + usage(options, settings));

  settings.long_help = true;
  line = usage_line(options, build_mode_option_map(options), settings);
  // In long form, index 1, right after the package, is the option's item with its own blank,
  // untranslated.
  EXPECT_EQ(texts(line.body)[1], (std::pair<bool, std::string>{false, " [-h|--help]"}));
  EXPECT_EQ(texts(line.tail),
            (list{{false, "\\n  "}, {true, "or :"}, {false, " prog [-m|--m]"}}));
  EXPECT_EQ(laid_out(line), "Usage: " + usage(options, settings));

  settings.usage = "prog [options]";
  // An explicit usage text becomes one translated piece, taken whole.
  line = usage_line(options, build_mode_option_map(options), settings);
  EXPECT_EQ(texts(line.body), (list{{true, "prog [options]"}}));
}

TEST(ModeOptionMap, NamesInOrderOptionsInListOrder) {
  option_list options;
  add(options, "b1", 0).mode_name = "b";
  add(options, "a1", 0).mode_name = "a";
  // An option without a mode name must not create an entry, hence the size of 2 below.
  add(options, "none", 0);
  add(options, "b2", 0).mode_name = "b";
  mode_option_map modes = build_mode_option_map(options);
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes.begin()->first, "a");
  // ASSERT rather than EXPECT, since the lines below index both elements and must not run on a
  // shorter list.
  ASSERT_EQ(modes["b"].size(), 2u);
  EXPECT_EQ(*modes["b"][0]->long_name, "b1");
  EXPECT_EQ(*modes["b"][1]->long_name, "b2");
}

}  // namespace
