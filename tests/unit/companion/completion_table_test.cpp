/*
 * Checks that a description becomes a completion table and that bash, zsh and fish scripts are
 * written from it. The tests build descriptions in memory through add, pass them to
 * make_completion_table or a script writer, and compare the fields, the exact text or the
 * exception message. Texts go in with C escapes still written out, so the expected values also pin
 * down the decoding. Two tests call the text helpers fill_script and write_array directly. No test
 * shares state with another.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "companion/completion.h"
#include "companion/completion_table.h"
#include "option_records.h"

namespace {

// Each caller finishes with the returned option before adding the next one. Options land in the
// table in the order of these calls, which the index checks rely on.
quillet_option &add(description &desc, const std::string &long_name, char short_name,
                    arg_type_code type = ARG_NO, const std::vector<std::string> &values = {}) {
  quillet_option &option =
      append_finished_option(desc.options, long_name, short_name, "help of " + long_name, type);
  // Without values the option gets no list at all, which is what lets the tests tell "no list"
  // from "a list".
  if (!values.empty()) with_values(option, values);
  return option;
}

// An empty result means the table was made. Only std::invalid_argument is turned into text;
// another exception escapes and fails the test.
std::string error_of(const description &desc, const std::string &command) {
  try {
    make_completion_table(desc, completion_options{command, {}});
  } catch (const std::invalid_argument &error) {
    return error.what();
  }
  return "";
}

TEST(CompletionCommand, GivenNameElsePackageDecodedAndChecked) {
  description desc;
  EXPECT_EQ(error_of(desc, ""), "no command name to complete: the description has no package");
  // A given name makes the missing package harmless. In the identifier '-', '.' and '+' each
  // become '_', so it can be part of a shell function name.
  EXPECT_EQ(make_completion_table(desc, {"my-tool.v2+", {}}).identifier, "my_tool_v2_");

  // The package holds a backslash escape, not the letter: \x6f is decoded to 'o' before the name
  // is checked.
  desc.package = "t\\x6fol";
  EXPECT_EQ(make_completion_table(desc, {}).command, "tool");
  EXPECT_EQ(make_completion_table(desc, {"other", {}}).command, "other");

  // Starts with the closing quote, so that an expected message is a quote, the rejected name and
  // this text.
  const std::string rule =
      "' is no command name to complete: use letters, digits, '.', '_', '+' and '-', "
      "not starting with '-'";
  desc.package = "my tool";
  EXPECT_EQ(error_of(desc, ""), "'my tool" + rule);
  for (const char *bad : {"-x", "a/b", "a$(b)", "it's", "a:b"})
    EXPECT_EQ(error_of(desc, bad), std::string("'") + bad + rule) << bad;
  // A control character of the package stays off the terminal.
  desc.package = "c\\001t\\x7f";
  // The message is written from the decoded bytes: \x7f comes back as the octal \177, not as it
  // was spelled.
  EXPECT_EQ(error_of(desc, ""), "'c\\001t\\177" + rule);
  // Here the bad name is still the package; the next two calls give a bad command instead. Each
  // script writer must refuse it rather than write a script.
  EXPECT_THROW(completion_bash(desc, {}), std::invalid_argument);
  EXPECT_THROW(completion_zsh(desc, {"-x", {}}), std::invalid_argument);
  EXPECT_THROW(completion_fish(desc, {"a b", {}}), std::invalid_argument);
}

TEST(CompletionTable, ArgumentsAndWhatCompletesThem) {
  description desc;
  desc.package = "p";
  add(desc, "plain", 'p');
  add(desc, "flag", 0, ARG_FLAG).flag_default = false;
  add(desc, "name", 'n', ARG_STRING);
  add(desc, "kind", 0, ARG_STRING, {"a", "b"});
  add(desc, "size", 0, ARG_INT);
  add(desc, "ratio", 0, ARG_DOUBLE);
  add(desc, "mode", 0, ARG_ENUM, {"x"});
  add(desc, "log", 0, ARG_STRING).arg_optional = true;
  // A value list decides over the type: this number offers its values, while "size", a number
  // without a list, offers nothing.
  add(desc, "level", 0, ARG_INT, {"1", "2"}).arg_optional = true;

  const completion_table table = make_completion_table(desc, {});
  using arg = completion_arg;
  using value = completion_value;
  // One pair for each add call above, in the same order. A string without a list completes file
  // names.
  const std::vector<std::pair<arg, value>> expected = {
      {arg::none, value::nothing},     {arg::none, value::nothing},
      {arg::required, value::files},   {arg::required, value::values},
      {arg::required, value::nothing}, {arg::required, value::nothing},
      {arg::required, value::values},  {arg::optional, value::files},
      {arg::optional, value::values}};
  // Has to stop the test on a mismatch, because the loop indexes both lists by the same i.
  ASSERT_EQ(table.options.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(table.options[i].arg, expected[i].first) << table.options[i].long_name;
    EXPECT_EQ(table.options[i].value, expected[i].second) << table.options[i].long_name;
  }
  EXPECT_EQ(table.options[0].short_name, 'p');
  EXPECT_EQ(table.options[1].short_name, 0);
}

TEST(CompletionTable, TextsDecodedValuesOnceModesAndGroupsNumberedByName) {
  description desc;
  desc.package = "p";
  // Inserted against the alphabet on purpose: the numbers follow the names, so "alpha" is 1 and
  // "zeta" 2, and likewise "client" 1 and "server" 2. 0 stands for no group or mode.
  desc.groups["zeta"] = Group{"", false};
  desc.groups["alpha"] = Group{"", true};
  desc.modes["server"] = Mode{""};
  desc.modes["client"] = Mode{""};
  quillet_option &values = add(desc, "va\\x6cues", 'v', ARG_STRING,
                               {"a\\tb", "say \\\"hi\\\"", "", "a\\tb", "c"});
  values.description = "two\nlines \\\"quoted\\\"\\t$(x)";
  add(desc, "z", 0).group_name = "zeta";
  add(desc, "a", 0).group_name = "alpha";
  add(desc, "s", 0).mode_name = "server";
  add(desc, "c", 0).mode_name = "client";
  quillet_option &secret = add(desc, "secret", 0);
  secret.hidden = true;
  secret.multiple = true;

  const completion_table table = make_completion_table(desc, {});
  const completion_entry &first = table.options[0];
  EXPECT_EQ(first.long_name, "values");
  // Five values went in: the empty one and the second "a\tb" are dropped, and the rest keep their
  // order.
  EXPECT_EQ(first.values, (std::vector<std::string>{"a\tb", "say \"hi\"", "c"}));
  // The line feed and the decoded tab each become a blank, while $(x) stays as it is in the table.
  EXPECT_EQ(first.help, "two lines \"quoted\" $(x)");
  EXPECT_EQ(table.options[1].group, 2u);
  EXPECT_EQ(table.options[2].group, 1u);
  EXPECT_EQ(table.options[3].mode, 2u);
  EXPECT_EQ(table.options[4].mode, 1u);
  EXPECT_EQ(first.mode + first.group, 0u);
  EXPECT_TRUE(table.options[5].hidden);
  EXPECT_TRUE(table.options[5].repeatable);
  // add gave this option the text "help of secret"; a hidden option enters the table without it.
  EXPECT_EQ(table.options[5].help, "");
  EXPECT_FALSE(first.hidden || first.repeatable);
}

TEST(CompletionScriptText, HolesFilledOnceEachAndOtherAtSignsKept) {
  // Only the two capital-letter names between at signs are holes here. The inserted "$2" is taken
  // literally, and shell text such as ${a[@]} survives.
  EXPECT_EQ(fill_script("t", "@A@ x@B@ \"${a[@]}\" a@b @@ @a@", {{"A", "1"}, {"B", "$2"}}),
            "1 x$2 \"${a[@]}\" a@b @@ @a@");
  // Script and values must match both ways: a hole without a value throws, and so does a value
  // without a hole.
  EXPECT_THROW(fill_script("t", "@A@ @C@", {{"A", "1"}}), std::logic_error);
  EXPECT_THROW(fill_script("t", "@A@", {{"A", "1"}, {"B", "2"}}), std::logic_error);
}

TEST(CompletionScriptText, ArraysWrapBeforeColumn80) {
  std::string out = "x\n";
  // The opening takes 5 columns, the first item 40, a blank and the second 34, which makes 79; "
  // c" would reach 81, so it moves to a new line indented by 4. The "x" line already in the text
  // must not count, or the second item would wrap too.
  write_array(out, "  a=(", {std::string(40, 'a'), std::string(33, 'b'), "c"}, false, 4, "",
              ")");
  EXPECT_EQ(out, "x\n  a=(" + std::string(40, 'a') + " " + std::string(33, 'b') + "\n    c)");
  out.clear();
  // With true a blank separates the opening from the first item. The last item reaches column 83
  // even on a line of its own and is still written whole, and the line feed inside the quoted item
  // is kept.
  write_array(out, "set -l a", {std::string(70, 'a'), "'b\nc'", std::string(75, 'd')}, true,
              8, " \\", "");
  EXPECT_EQ(out, "set -l a " + std::string(70, 'a') + " \\\n        'b\nc' \\\n        " +
                     std::string(75, 'd'));
  out.clear();
  write_array(out, "  a=(", {}, false, 4, "", ")");
  EXPECT_EQ(out, "  a=()");
}

// The lines a user's shell runs when it loads each script.
TEST(CompletionScripts, RegisterTheirFunctionForTheCommand) {
  description desc;
  desc.package = "my-tool";
  add(desc, "help", 'h');
  // Matches whole lines only, and never the first line of a script, which has no line feed before
  // it.
  const auto has = [](const std::string &script, const std::string &line) {
    return script.find("\n" + line + "\n") != std::string::npos;
  };
  EXPECT_TRUE(has(completion_bash(desc, {}), "complete -F _qsp_complete_my_tool -- 'my-tool'"));
  const std::string zsh = completion_zsh(desc, {});
  // zsh's completion system reads the #compdef tag from the first line of a file, so its position
  // matters as much as its text.
  EXPECT_EQ(zsh.substr(0, zsh.find('\n')), "#compdef my-tool");
  EXPECT_TRUE(has(zsh, "  compdef _my-tool my-tool"));
  EXPECT_TRUE(has(completion_fish(desc, {}),
                  "complete -c 'my-tool' -f -a '(__qsp_complete_my_tool | string split0)'"));
}

// Control characters of names, values and help texts reach each script as
// escapes (or, in help texts, as blanks): every line break of a script is
// its own, never one inside a literal.
TEST(CompletionScripts, HoldNoRawControlCharacterOfTheDescription) {
  description program, command;
  program.package = "tool";
  add(program, "nm1\\nnm2", 0);
  add(program, "value", 'x', ARG_STRING, {"va1\nva2", "tb1\\ttb2", "bell\\a", "del\\x7f"})
      .description = "hp1\nhp2\\thp3\\r";
  command.purpose = "pp1\npp2\\tpp3";
  // Holds a pointer to the command's description, which therefore has to outlive the calls below.
  const completion_options options{"", {{"run", &command}}};
  for (const std::string &script : {completion_bash(program, options),
                                    completion_zsh(program, options),
                                    completion_fish(program, options)}) {
    for (char c : script) {
      // Where char is signed, a byte from 0x80 up would be negative and fail the comparison with
      // 0x20.
      const unsigned char byte = static_cast<unsigned char>(c);
      EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7f)) << static_cast<int>(byte);
    }
    std::size_t start = 0;
    while (start < script.size()) {
      const std::size_t end = script.find('\n', start);
      // On a last line without a line feed, end is npos and the huge length is cut to what
      // remains.
      const std::string line = script.substr(start, end - start);
      // Control characters stood between the two halves of each pair. A raw line break would part
      // them, so a line with the first half must also hold the second. A line without the first
      // half is not checked.
      for (const char *pair : {"va1|va2", "nm1|nm2", "tb1|tb2", "hp1|hp3", "pp1|pp3"}) {
        const std::string first(pair, std::strchr(pair, '|'));
        if (line.find(first) != std::string::npos) {
          EXPECT_NE(line.find(std::strchr(pair, '|') + 1), std::string::npos) << line;
        }
      }
      start = end == std::string::npos ? script.size() : end + 1;
    }
  }
}

}  // namespace

TEST(CompletionTable, SubcommandsCheckedInOrderWithTheirPurposeAndOptions) {
  description program, first, second;
  program.package = "tool";
  first.purpose = "Builds \\\"it\\\"\n  now";
  add(first, "jobs", 'j', ARG_INT);
  add(second, "dry-run", 0);
  completion_options options{"", {{"build", &first}, {"run", &second}}};

  const completion_table table = make_completion_table(program, options);
  ASSERT_EQ(table.subcommands.size(), 2u);
  EXPECT_EQ(table.subcommands[0].name, "build");
  // The purpose serves as help: its escapes are decoded, and the line feed with the two blanks
  // after it shrinks to a single blank.
  EXPECT_EQ(table.subcommands[0].help, "Builds \"it\" now");
  EXPECT_EQ(table.subcommands[0].options.at(0).long_name, "jobs");
  EXPECT_EQ(table.subcommands[1].help, "");
  EXPECT_EQ(table.subcommands[1].options.at(0).long_name, "dry-run");
  EXPECT_TRUE(table.options.empty());

  // Does for subcommand lists what error_of does for command names; the program's package is
  // valid, so an error can only come from the list.
  const auto error_with = [&](std::vector<completion_subcommand> subcommands) {
    try {
      make_completion_table(program, completion_options{"", std::move(subcommands)});
    } catch (const std::invalid_argument &error) {
      return std::string(error.what());
    }
    return std::string();
  };
  // Names alone decide what is a duplicate, as the two descriptions differ.
  EXPECT_EQ(error_with({{"run", &first}, {"run", &second}}), "subcommand 'run' is given twice");
  EXPECT_EQ(error_with({{"-x", &first}}),
            "'-x' is no subcommand name: use letters, digits, '.', '_', '+' and '-', "
            "not starting with '-'");
  // The first 31 characters show which name is rejected; the rule after them was compared in full
  // just above.
  EXPECT_EQ(error_with({{"a b", &first}}).substr(0, 31), "'a b' is no subcommand name: us");
  EXPECT_EQ(error_with({{"run", nullptr}}), "subcommand 'run' has no description");
}

TEST(CompletionTable, CommandsOfTheDescriptionWithTheirHelpAndOptions) {
  description program, separate;
  program.package = "vcs";
  add(program, "verbose", 'v');
  program.commands.push_back({"commit", "records \\\"changes\\\"\n  now", 5, {}});
  add(program.commands.back().desc, "message", 'm', ARG_STRING);
  program.commands.push_back({"log", "", 8, {}});
  add(program.commands.back().desc, "verbose", 'v');
  // Set to show that a command's help comes only from its own help text: that text is empty here,
  // and the table's help must stay empty instead of falling back to the purpose.
  program.commands.back().desc.purpose = "not the help of the command";

  const completion_table table = make_completion_table(program, {});
  EXPECT_TRUE(table.own_commands);
  ASSERT_EQ(table.subcommands.size(), 2u);
  EXPECT_EQ(table.subcommands[0].name, "commit");
  EXPECT_EQ(table.subcommands[0].help, "records \"changes\" now");
  EXPECT_EQ(table.subcommands[0].options.at(0).long_name, "message");
  EXPECT_EQ(table.subcommands[1].help, "");
  EXPECT_EQ(table.subcommands[1].options.at(0).long_name, "verbose");
  EXPECT_EQ(table.options.at(0).long_name, "verbose");
  // Subcommands handed in through the options do not count as the description's own, even with the
  // same description in both roles.
  EXPECT_FALSE(make_completion_table(separate, {"x", {{"run", &separate}}}).own_commands);

  // Its parser takes no other command, so none is added from elsewhere.
  try {
    // Without the ADD_FAILURE below, a call that throws nothing would pass unnoticed.
    make_completion_table(program, {"", {{"push", &separate}}});
    ADD_FAILURE() << "a subcommand was added to the description's commands";
  } catch (const std::invalid_argument &error) {
    EXPECT_STREQ(error.what(),
                 "the description has commands of its own: it takes no subcommand from "
                 "another description");
  }
}
