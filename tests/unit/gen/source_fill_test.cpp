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

quillet_option &add(description &desc, const std::string &long_name, char short_name,
                    int type = ARG_NO) {
  return append_finished_option(desc.options, long_name, short_name, "the " + long_name, type);
}

void add_help_and_version(description &desc) {
  add(desc, "help", 'h');
  add(desc, "version", 'V');
}

quillet_option &multiple(quillet_option &option) {
  option.multiple = true;
  option.multiple_min = "0";
  option.multiple_max = "0";
  return option;
}

quillet_option &with_default(quillet_option &option, const std::string &value) {
  option.has_default = 1;
  option.default_value = value;
  return option;
}

TEST(SourceFillTest, HelpersAreWrittenOnlyWhereSomethingCallsThem) {
  struct helper_case {
    const char *what;
    std::function<void(description &, generator_options &)> setup;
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
  for (const helper_case &c : cases) {
    description desc;
    add_help_and_version(desc);
    generator_options options;
    c.setup(desc, options);
    CmdlineParserCreator gen(desc, options);
    EXPECT_EQ(gen.source_template().has_update_arg, c.update_arg) << c.what;
    EXPECT_EQ(gen.source_template().gen_strdup, c.strdup) << c.what;
  }
}

TEST(SourceFillTest, ConditionsOfTheParseFunction) {
  struct flag_case {
    const char *what;
    std::function<void(description &)> setup;
    std::function<bool(const c_source_gen_class &)> flag;
    bool expected;
  };
  auto default_local = [](const c_source_gen_class &s) { return s.multiple_with_default; };
  auto mode_checks = [](const c_source_gen_class &s) { return s.has_mode_checks; };
  auto question_mark = [](const c_source_gen_class &s) { return s.handle_question_mark; };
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
    CmdlineParserCreator gen(desc, generator_options());
    EXPECT_EQ(c.flag(gen.source_template()), c.expected) << c.what;
  }
}

TEST(SourceFillTest, SizesOfTheMappedHelpArrays) {
  description desc;
  add_help_and_version(desc);
  add(desc, "secret", 's').hidden = true;
  add(desc, "shown", 'o').details = "more about it";

  CmdlineParserCreator both(desc, generator_options());
  // plain: help, version, shown; full: and secret; detailed: and the details.
  EXPECT_EQ(both.source_template().help_array_size, "4");
  EXPECT_EQ(both.source_template().full_help_array_size, "5");

  desc.options.back()->details.reset();
  CmdlineParserCreator hidden_only(desc, generator_options());
  EXPECT_EQ(hidden_only.source_template().help_array_size, "4");
  EXPECT_EQ(hidden_only.source_template().full_help_array_size, "");

  desc.options[2]->hidden = false;
  CmdlineParserCreator literal(desc, generator_options());
  EXPECT_EQ(literal.source_template().help_array_size, "");
  EXPECT_EQ(literal.source_template().full_help_array_size, "");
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
  CmdlineParserCreator gen(desc, options);
  const c_source_gen_class &s = gen.source_template();
  EXPECT_EQ(s.command_line, "quillet --set-package 'a* /b' ");
  EXPECT_EQ(s.purpose, "what?\\?!");
  EXPECT_EQ(s.description, "how?\\?(");
  EXPECT_EQ(s.version_text, "when?\\?)");
}

TEST(SourceFillTest, TheSourceIsWrittenWithTheHeader) {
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
  EXPECT_EQ(text.str(), gen.source_text());
  EXPECT_EQ(text.str().rfind("/*\n  File autogenerated by quillet", 0), 0u);
  EXPECT_EQ(access((dir + "/cmdline.h").c_str(), F_OK), 0);

  // A source that cannot be written fails the run, and the header is not
  // written either: the old pair stays.
  std::ofstream(dir + "/cmdline.h") << "old header";
  options.src_output_dir = dir + "/missing";
  CmdlineParserCreator failing(desc, options);
  EXPECT_EQ(failing.generate(sink), 1);
  EXPECT_EQ(sink.text(),
            "Error creating " + dir + "/missing/cmdline.c\nNo such file or directory\n");
  std::ifstream header(dir + "/cmdline.h");
  std::ostringstream kept;
  kept << header.rdbuf();
  EXPECT_EQ(kept.str(), "old header");
  std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
