// The decisions the generator makes for the source frame: which helpers the
// file needs (so that nothing is defined without a caller), the sizes of the
// mapped help arrays, the escaping of the texts it places, and writing the
// source after the header.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "gen/generator.h"
#include "option_records.h"

namespace {

// Appends an option whose help text is "the" and its long name, and returns it so that a caller
// can go on to set a default, a mode or a hidden mark.
quillet_option &add(description &desc, const std::string &long_name, char short_name,
                    arg_type_code type = ARG_NO) {
  return append_finished_option(desc.options, long_name, short_name, "the " + long_name, type);
}

// The order counts: help and version take the first two places, so the first option a test adds is
// at index 2.
void add_help_and_version(description &desc) {
  add(desc, "help", 'h');
  add(desc, "version", 'V');
}

// A plain substring search. Pieces that start with a line feed match only at the start of a line,
// which tells a definition such as update_arg from its indented calls.
bool has(const std::string &text, const std::string &piece) {
  return text.find(piece) != std::string::npos;
}

// A static function without a caller draws compiler warnings, so each helper must appear exactly
// when an option or a setting needs it.
TEST(SourceFillTest, HelpersAreWrittenOnlyWhereSomethingCallsThem) {
  struct helper_case {
    const char *what;
    std::function<void(description &, generator_options &)> setup;
    // Whether each helper's definition is expected. In these rows update_arg never comes without
    // strdup, while unnamed options and the configuration parser need strdup alone.
    bool update_arg, strdup;
  };
  const helper_case cases[] = {
      {"only the automatic help and version", [](description &, generator_options &) {},
       false, false},
      {"help stored when not handled",
       [](description &, generator_options &o) { o.no_handle_help = true; }, true, true},
      {"version stored when not handled",
       [](description &, generator_options &o) { o.no_handle_version = true; }, true, true},
      {"a multiple option without argument is only counted",
       [](description &d, generator_options &) { multiple(add(d, "verbose", 'v')); }, false,
       false},
      {"a typed multiple option stores through update_arg",
       [](description &d, generator_options &) { multiple(add(d, "n", 'n', ARG_INT)); }, true,
       true},
      {"a flag", [](description &d, generator_options &) { add(d, "f", 'f', ARG_FLAG); }, true,
       true},
      {"a full-help of the description without hidden options is ordinary",
       [](description &d, generator_options &) { add(d, "full-help", 0); }, true, true},
      {"unnamed options need strdup",
       [](description &, generator_options &o) { o.unamed_opts = "FILES"; }, false, true},
      {"the configuration-file parser needs strdup",
       [](description &, generator_options &o) { o.conf_parser = true; }, false, true},
  };
  // Each row starts from a new description with help and version, so the first row is the baseline
  // and any helper in a later row is due to its setup.
  for (const helper_case &c : cases) {
    description desc;
    add_help_and_version(desc);
    generator_options options;
    c.setup(desc, options);
    const std::string source = CmdlineParserCreator(desc, options).source_text();
    EXPECT_EQ(has(source, "\nupdate_arg(void *field"), c.update_arg) << c.what;
    EXPECT_EQ(has(source, "\nquillet_strdup (const char *s)"), c.strdup) << c.what;
  }
}

// Each row looks for one piece of the source that depends on a condition in the description, and
// checks its presence or its absence.
TEST(SourceFillTest, ConditionsOfTheParseFunction) {
  struct flag_case {
    const char *what;
    std::function<void(description &)> setup;
    const char *piece;
    bool expected;
  };
  // The local variable holds a typed default of a multiple option. The text "0" must count as a
  // default too, while an option without argument has no value to hold.
  const char *const default_local = "  union generic_value multiple_default_value;\n";
  const char *const mode_checks = "\ncheck_modes(\n  int given1[]";
  // An option may use '?' as its short name. Two case labels of the same value in one switch do
  // not compile, so the general label must then give way.
  const char *const question_mark = "        case '?':\t/* Invalid option.  */\n";
  const flag_case cases[] = {
      {"a typed multiple default",
       [](description &d) { with_default(multiple(add(d, "n", 'n', ARG_INT)), "3"); },
       default_local, true},
      {"a typed multiple default \"0\" is a default",
       [](description &d) { with_default(multiple(add(d, "n", 'n', ARG_INT)), "0"); },
       default_local, true},
      {"the default of a multiple option without argument needs no value",
       [](description &d) { with_default(multiple(add(d, "v", 'v')), "x"); }, default_local,
       false},
      {"one mode has nothing to conflict with",
       [](description &d) {
         add(d, "a", 'a').mode_name = "m";
         d.modes["m"];
       },
       mode_checks, false},
      {"two modes are checked against each other, even without members",
       [](description &d) {
         d.modes["m"];
         d.modes["n"];
       },
       mode_checks, true},
      {"no option claims '?'", [](description &d) { add(d, "x", 'x'); }, question_mark, true},
      {"an option claims '?'", [](description &d) { add(d, "what", '?'); }, question_mark,
       false},
  };
  for (const flag_case &c : cases) {
    description desc;
    add_help_and_version(desc);
    c.setup(desc);
    EXPECT_EQ(has(CmdlineParserCreator(desc, generator_options()).source_text(), c.piece),
              c.expected)
        << c.what;
  }
}

// The description is reduced step by step, from hidden options and details to hidden options alone
// and then to neither. The fullest help that remains is written out as a literal array, and a
// shorter one only gets a size.
TEST(SourceFillTest, SizesOfTheMappedHelpArrays) {
  description desc;
  add_help_and_version(desc);
  add(desc, "secret", 's').hidden = true;
  add(desc, "shown", 'o').details = "more about it";

  // The description is captured by reference, so each call builds the source from its state at
  // that moment.
  auto source = [&desc] { return CmdlineParserCreator(desc, generator_options()).source_text(); };
  // plain: help, version, shown; full: and secret; detailed: and the details.
  std::string both = source();
  // Three shown options make 4 and the hidden one makes 5: each size is one more than the number
  // of options listed.
  EXPECT_TRUE(has(both, "\nconst char *quillet_args_info_help[4];\n"));
  EXPECT_TRUE(has(both, "\nconst char *quillet_args_info_full_help[5];\n"));

  // Without details the full help is the longest text, so it becomes the literal, while the plain
  // help keeps its size of 4.
  desc.options.back()->details.reset();
  const std::string hidden_only = source();
  EXPECT_TRUE(has(hidden_only, "\nconst char *quillet_args_info_help[4];\n"));
  EXPECT_TRUE(has(hidden_only, "\nconst char *quillet_args_info_full_help[] = {\n"));

  // Index 2 is the option "secret". Once it is shown, the full help would equal the plain one, so
  // only the plain array is left and it becomes the literal.
  desc.options[2]->hidden = false;
  const std::string literal = source();
  EXPECT_TRUE(has(literal, "\nconst char *quillet_args_info_help[] = {\n"));
  EXPECT_FALSE(has(literal, "_full_help["));
}

TEST(SourceFillTest, TextsAreEscapedWhereTheyLand) {
  description desc;
  add_help_and_version(desc);
  // (Split so that the test's own compiler sees no trigraph.)
  desc.purpose = "what?" "?!";
  desc.description_text = "how?" "?(";
  desc.versiontext = "when?" "?)";
  generator_options options;
  options.command_line = "quillet --set-package 'a*/b' ";
  const std::string source = CmdlineParserCreator(desc, options).source_text();
  EXPECT_TRUE(has(source, "\n  quillet --set-package 'a* /b' \n"));
  EXPECT_TRUE(has(source, "\nconst char *quillet_args_info_purpose = \"what?\\?!\";\n"));
  EXPECT_TRUE(has(source, "\nconst char *quillet_args_info_description = \"how?\\?(\";\n"));
  EXPECT_TRUE(has(source, "\nconst char *quillet_args_info_versiontext = \"when?\\?)\";\n"));
}

TEST(SourceFillTest, TheSourceIsWrittenWithTheHeader) {
  // This must be a writable array, because mkdtemp replaces the X characters in place with the
  // name it made.
  char pattern[] = "/tmp/quillet-source-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  description desc;
  add_help_and_version(desc);
  generator_options options;
  options.output_dir = dir;
  CmdlineParserCreator gen(desc, options);
  collected_diagnostics sink;
  ASSERT_EQ(gen.generate(sink), 0);
  std::ifstream source(dir + "/cmdline.c");
  std::ostringstream text;
  text << source.rdbuf();
  // The file must equal the text the same generator returns, so tests that only read source_text
  // also speak for the written file.
  EXPECT_EQ(text.str(), gen.source_text());
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // file begins with the banner.
  EXPECT_EQ(text.str().rfind("/*\n  File autogenerated by quillet", 0), 0u);
  EXPECT_EQ(access((dir + "/cmdline.h").c_str(), F_OK), 0);

  // A source that cannot be written fails the run, and the header is not
  // written either: the old pair stays.
  std::ofstream(dir + "/cmdline.h") << "old header";
  options.src_output_dir = dir + "/missing";
  CmdlineParserCreator failing(desc, options);
  EXPECT_EQ(failing.generate(sink), 1);
  // The collector is the one from the successful run, so the exact match also shows that the first
  // run reported nothing.
  EXPECT_EQ(sink.text(),
            "Error creating " + dir + "/missing/cmdline.c\nNo such file or directory\n");
  std::ifstream header(dir + "/cmdline.h");
  std::ostringstream kept;
  kept << header.rdbuf();
  EXPECT_EQ(kept.str(), "old header");
  std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
