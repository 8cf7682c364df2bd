// The generator object: what the tool settings and the model put into the
// files it writes, its feature predicates, the output paths and files, and
// whole generated headers compared with reviewed golden files.
//
// QUILLET_UPDATE_GOLDENS=1 rewrites the golden headers from the current
// output instead of comparing; use it only by hand, after reviewing the
// difference.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "gen/generator.h"
#include "option_records.h"

namespace {

// The tool's settings, defaulting to those of a plain run.
struct settings {
  // The defaults matter to many expected texts: cmdline_parser starts the function names,
  // quillet_args_info the names of the help arrays, and cmdline with h and c gives cmdline.h and
  // cmdline.c.
  std::string func_name = "cmdline_parser";
  std::string struct_name = "quillet_args_info";
  maybe_text unamed_opts;
  std::string file_name = "cmdline";
  std::string header_ext = "h";
  std::string c_ext = "c";
  // Among these switches gen_version alone starts on; with it off, the comments at the top of the
  // generated files leave the tool's version out.
  bool long_help = false, no_handle_help = false, no_help = false, no_handle_version = false,
       no_version = false, no_handle_error = false, strict_hidden = false, conf_parser = false,
       string_parser = false, gen_version = true, include_getopt = false, no_options = false;
  std::string command_line = "quillet ";
  std::string output_dir, header_output_dir, src_output_dir;
  std::string show_required;
};

// The copy goes field by field, so a field added to settings has no effect on the generator until
// it gets its line here.
generator_options options_of(const settings &s) {
  generator_options o;
  o.function_name = s.func_name;
  o.struct_name = s.struct_name;
  o.unamed_opts = s.unamed_opts;
  o.file_name = s.file_name;
  o.header_extension = s.header_ext;
  o.source_extension = s.c_ext;
  o.long_help = s.long_help;
  o.no_handle_help = s.no_handle_help;
  o.no_help = s.no_help;
  o.no_handle_version = s.no_handle_version;
  o.no_version = s.no_version;
  o.no_handle_error = s.no_handle_error;
  o.strict_hidden = s.strict_hidden;
  o.conf_parser = s.conf_parser;
  o.string_parser = s.string_parser;
  o.gen_version = s.gen_version;
  o.include_getopt = s.include_getopt;
  o.no_options = s.no_options;
  o.command_line = s.command_line;
  o.output_dir = s.output_dir;
  o.header_output_dir = s.header_output_dir;
  o.src_output_dir = s.src_output_dir;
  o.show_required = s.show_required;
  return o;
}

// The constructor already works out the features, as StopsAtAnUnknownArgumentType shows, so a test
// finishes its description and settings first and makes a new generator after changing them.
std::unique_ptr<CmdlineParserCreator> make_generator(const description &desc,
                                                     const settings &s = settings()) {
  return std::make_unique<CmdlineParserCreator>(desc, options_of(s));
}

// The features of a description under the default settings.
features current_features(const description &desc) {
  // Settings such as strict_hidden can change the features too; the predicate cases that use this
  // function depend on the description alone.
  return compute_features(desc, generator_options());
}

// Appends a finished option record: not required, variable name derived
// from the long name as finalisation derives it.
quillet_option &add_option(description &desc, const std::string &long_name, char short_name,
                           const std::string &text, arg_type_code type = ARG_NO) {
  return append_finished_option(desc.options, long_name, short_name, text, type);
}

// Sets the starting state of the flag, which has its own field in the record and is not a default
// text as with_default gives to other types.
quillet_option &flag(description &desc, const std::string &long_name, char short_name,
                     const std::string &text, bool on) {
  quillet_option &option = add_option(desc, long_name, short_name, text, ARG_FLAG);
  option.flag_default = on;
  return option;
}

// The options that finalisation puts at the front of every list.
void add_help_and_version(description &desc) {
  // Call this before adding other options, since records are appended and the order in the list is
  // the order the generator sees.
  add_option(desc, "help", 'h', "Print help and exit");
  add_option(desc, "version", 'V', "Print version and exit");
}

std::string read_file(const std::string &path) {
  // Binary mode keeps line ends as they are for the byte by byte comparison. A file that cannot be
  // opened gives an empty string instead of an error, which expect_golden_header uses to notice a
  // missing golden file.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool has(const std::string &text, const std::string &piece) {
  return text.find(piece) != std::string::npos;
}

// The search moves on by one character, so overlapping matches count as well: "aa" occurs twice in
// "aaa".
std::size_t occurrences(const std::string &text, const std::string &piece) {
  std::size_t count = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

// Each test gets a new fixture object, hence an empty description and a directory of its own, and
// changes made by one test do not reach the next.
class GeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X characters, so the pattern has to be a
    // writable array and not a pointer to a literal.
    char pattern[] = "/tmp/quillet-gen-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
  std::string dir;
  description desc;
};

using GeneratorDeathTest = GeneratorTest;

// The names chosen are not valid C identifiers, so the test sees each conversion. The parser
// my-parser.v2 becomes my_parser_v2 in function names and MY_PARSER_V2 in macros. The file
// out/cmd-line gives the guard CMD_LINE_H, without its directory and whatever the extension, while
// the include line keeps the directory.
TEST_F(GeneratorTest, NamesAndTextsOfTheSettingsLandInBothFiles) {
  add_help_and_version(desc);
  desc.package = "foo";
  desc.version = "2.1";
  settings s;
  s.func_name = "my-parser.v2";
  s.struct_name = "my_args";
  s.file_name = "out/cmd-line";
  s.header_ext = "hh";
  s.command_line = "quillet -i in.qsp ";
  auto gen = make_generator(desc, s);
  std::string header = gen->header_text(), source = gen->source_text();
  const std::string tool_version = std::string("version ") + QUILLET_VERSION;

  // A backward search limited to position 0 can match nowhere but at the start, so this checks
  // that the header begins with the text.
  EXPECT_EQ(header.rfind("/** @file cmd-line.hh\n", 0), 0u);
  EXPECT_TRUE(has(header, " *  generated by Vant Quillet " + tool_version + "\n"));
  EXPECT_TRUE(has(header, "#ifndef CMD_LINE_H\n#define CMD_LINE_H\n"));
  EXPECT_TRUE(has(header, "#define MY_PARSER_V2_PACKAGE \"foo\"\n"));
  EXPECT_TRUE(has(header, "#define MY_PARSER_V2_PACKAGE_NAME \"foo\"\n"));
  EXPECT_TRUE(has(header, "#define MY_PARSER_V2_VERSION \"2.1\"\n"));
  EXPECT_TRUE(has(header, "\nstruct my_args\n{\n"));
  EXPECT_TRUE(
      has(header, "\nint my_parser_v2 (int argc, char **argv,\n  struct my_args *args_info);\n"));
  EXPECT_TRUE(has(source, "File autogenerated by quillet " + tool_version + "\n"));
  EXPECT_TRUE(has(source, "  generated with the following command:\n  quillet -i in.qsp \n"));
  EXPECT_TRUE(has(source, "\n#include \"out/cmd-line.hh\"\n"));
  EXPECT_TRUE(
      has(source, "\nint\nmy_parser_v2 (int argc, char **argv, struct my_args *args_info)\n"));
  EXPECT_TRUE(has(source, "     MY_PARSER_V2_VERSION);\n"));
  EXPECT_TRUE(has(source, "const char *my_args_usage = \"Usage: foo "));
  EXPECT_EQ(gen->get_header_file_name(), "out/cmd-line.hh");
  EXPECT_EQ(gen->get_c_file_name(), "out/cmd-line.c");

  // Without a package or version the macros name the build's own; without
  // the tool's version the comments leave it out.
  desc.package.reset();
  desc.version.reset();
  s.gen_version = false;
  // A new generator is needed for the changed settings. The package is now known to the C compiler
  // alone, so the usage text is put together from literals around the macro, which the compiler
  // joins into one string.
  gen = make_generator(desc, s);
  header = gen->header_text();
  source = gen->source_text();
  EXPECT_TRUE(has(header, "#define MY_PARSER_V2_PACKAGE PACKAGE\n"));
  EXPECT_TRUE(has(header, "#ifdef PACKAGE_NAME\n#define MY_PARSER_V2_PACKAGE_NAME PACKAGE_NAME\n"));
  EXPECT_TRUE(has(header, "#define MY_PARSER_V2_VERSION VERSION\n"));
  EXPECT_TRUE(has(header, " *  generated by Vant Quillet \n"));
  EXPECT_TRUE(has(source, "File autogenerated by quillet \n"));
  EXPECT_TRUE(has(source, "const char *my_args_usage = \"Usage: \" MY_PARSER_V2_PACKAGE \" "));
}

// Two generated functions end by calling p_internal, one passing on the caller's params and one
// the address of its own. Searching for the call and its ending as one piece proves that the
// ending directly follows each call.
TEST_F(GeneratorTest, EveryParseFunctionEndsWithTheFinalReturn) {
  add_help_and_version(desc);
  settings s;
  s.func_name = "p";
  const std::string exits =
      "\n\n  if (result == EXIT_FAILURE)\n    {\n      p_free (args_info);\n"
      "      exit (EXIT_FAILURE);\n    }\n  \n  return result;\n}\n";
  std::string source = make_generator(desc, s)->source_text();
  EXPECT_EQ(occurrences(source, "p_internal (argc, argv, args_info, params, 0);" + exits), 1u);
  EXPECT_EQ(occurrences(source, "p_internal (argc, argv, args_info, &params, 0);" + exits), 1u);
  // With error handling left to the caller, neither the exit nor the cleanup before it may be
  // written. Both functions then go straight from the call to the return, hence the count of 2.
  s.no_handle_error = true;
  source = make_generator(desc, s)->source_text();
  EXPECT_EQ(occurrences(source, "exit (EXIT_FAILURE)"), 0u);
  EXPECT_EQ(occurrences(source, ", 0);\n\n  return result;\n}\n"), 2u);
}

// Each case changes an empty description or the default settings, and looks for one telling piece
// of the source. Many cases come in pairs, one where the piece must appear and one where it must
// not, so that neither writing a helper for everybody nor dropping it goes unnoticed.
TEST_F(GeneratorTest, WritesWhatTheDescriptionAndSettingsNeed) {
  struct piece_case {
    const char *what;
    std::function<void(description &, settings &)> setup;
    const char *piece;  // of the source
    bool expected;
  };
  // The option secret is added first, so front() gives the details to the hidden option and not to
  // the shown one. The detailed help can therefore come from nothing but a hidden option.
  auto hidden_and_details = [](description &d, settings &) {
    add_option(d, "secret", 's', "hidden").hidden = true;
    add_option(d, "shown", 'o', "shown");
    d.options.front()->details = "only for the hidden one";
  };
  // Reuses the description above and adds strict hiding, so the pairs of cases built on the two
  // differ in that setting alone.
  auto strict = [&](description &d, settings &s) {
    hidden_and_details(d, s);
    s.strict_hidden = true;
  };
  auto untyped_multiple = [](description &d, settings &) {
    multiple(add_option(d, "a", 'a', "a"));
  };
  auto typed_multiple = [](description &d, settings &) {
    multiple(add_option(d, "a", 'a', "a", ARG_INT));
  };
  auto string_multiple_with_default = [](description &d, settings &) {
    with_default(multiple(add_option(d, "a", 'a', "a", ARG_STRING)), "x");
  };
  // These pieces are cut from function heads, types and calls as the generated source spells them.
  // A change of spacing in a template makes the cases that expect a piece fail, but lets those
  // that expect its absence pass, so keep both in step.
  const char *const full_help = "cmdline_parser_print_full_help (void)";
  const char *const detailed_help = "cmdline_parser_print_detailed_help (void)";
  const char *const required_checks = "cmdline_parser_required2 (struct";
  const char *const line_list = "struct line_list\n";
  const char *const string_parser = "cmdline_parser_string(const char *cmdline";
  const char *const config_parser = "cmdline_parser_config_file (const char *filename";
  const char *const multiple_writer = "write_multiple_into_file(FILE";
  const char *const generic_list = "union generic_value {";
  const char *const multiple_free = "free_multiple_field(unsigned int len";
  const char *const multiple_string_free = "free_multiple_string_field(unsigned int len";
  const char *const multiple_default = "union generic_value multiple_default_value;";
  const char *const strdup_helper = "quillet_strdup (const char *s)";
  const char *const inputs = "args_info->inputs_num";
  const char *const embedded_getopt = "custom_getopt_long (argc, argv";
  const char *const value_check = "check_possible_values(arg, values)";
  const char *const string_free = "free_string_field (char **s)";
  // The multiple options show the finest steps. An untyped one needs the file writer but no value
  // list; an int adds the generic value and the general free function; a string with a default
  // needs the default value and the string free function instead of the general one.
  const piece_case cases[] = {
      {"hidden option gives full help", hidden_and_details, full_help, true},
      {"strict hidden removes full help", strict, full_help, false},
      {"details of a hidden option count without strict hidden", hidden_and_details,
       detailed_help, true},
      {"details of a hidden option do not count with strict hidden", strict, detailed_help,
       false},
      {"required option needs checks",
       [](description &d, settings &) { add_option(d, "a", 'a', "a").required = true; },
       required_checks, true},
      {"dependency needs checks",
       [](description &d, settings &) {
         // Neither option is required or multiple, so the dependency of b on a is the sole reason
         // for the checks in this case.
         add_option(d, "a", 'a', "a");
         add_option(d, "b", 'b', "b").depends_on = "a";
       },
       required_checks, true},
      {"multiple option needs checks", untyped_multiple, required_checks, true},
      {"optional options need no checks",
       [](description &d, settings &) { add_option(d, "a", 'a', "a"); }, required_checks, false},
      {"string parser needs the list", [](description &, settings &s) { s.string_parser = true; },
       line_list, true},
      {"string parser", [](description &, settings &s) { s.string_parser = true; }, string_parser,
       true},
      {"conf parser needs the list", [](description &, settings &s) { s.conf_parser = true; },
       line_list, true},
      {"conf parser", [](description &, settings &s) { s.conf_parser = true; }, config_parser,
       true},
      {"conf parser alone has no string parser",
       [](description &, settings &s) { s.conf_parser = true; }, string_parser, false},
      {"no extra parser, no list", [](description &, settings &) {}, line_list, false},
      {"untyped multiple: multiple options", untyped_multiple, multiple_writer, true},
      {"untyped multiple: no string", untyped_multiple, multiple_string_free, false},
      {"untyped multiple: no type", untyped_multiple, generic_list, false},
      {"typed multiple: type", typed_multiple, generic_list, true},
      {"typed multiple: not all string", typed_multiple, multiple_free, true},
      {"typed multiple: no default", typed_multiple, multiple_default, false},
      {"multiple string with default: default", string_multiple_with_default, multiple_default,
       true},
      {"multiple string with default: string", string_multiple_with_default,
       multiple_string_free, true},
      {"multiple string with default: all string", string_multiple_with_default, multiple_free,
       false},
      {"no option, no unnamed arguments: no strdup", [](description &, settings &) {},
       strdup_helper, false},
      {"unnamed arguments need strdup", [](description &, settings &s) { s.unamed_opts = "FILES"; },
       strdup_helper, true},
      {"unnamed arguments", [](description &, settings &s) { s.unamed_opts = "FILES"; }, inputs,
       true},
      {"conf parser needs strdup", [](description &, settings &s) { s.conf_parser = true; },
       strdup_helper, true},
      {"any option needs strdup", [](description &d, settings &) { add_option(d, "a", 'a', "a"); },
       strdup_helper, true},
      {"include getopt", [](description &, settings &s) { s.include_getopt = true; },
       embedded_getopt, true},
      {"accepted values",
       [](description &d, settings &) {
         with_values(add_option(d, "a", 'a', "a", ARG_STRING), {"x"});
       },
       value_check, true},
      {"flags are no typed options",
       [](description &d, settings &) { flag(d, "a", 'a', "a", true); }, string_free, false},
  };
  // Every case starts from a fresh description and fresh settings. Some have no option at all,
  // which source_text and header_text accept, although generate refuses such a description.
  for (const piece_case &c : cases) {
    description d;
    settings s;
    c.setup(d, s);
    auto gen = make_generator(d, s);
    const std::string header = gen->header_text(), source = gen->source_text();
    // Comparing with the expected value directly covers both kinds of case in one line; the case's
    // text in the message tells which row failed.
    EXPECT_EQ(has(source, c.piece), c.expected) << c.what;
    // The header declares the help arrays that the source defines.
    EXPECT_EQ(has(header, "extern const char *quillet_args_info_full_help[];"),
              has(source, full_help))
        << c.what;
    EXPECT_EQ(has(header, "extern const char *quillet_args_info_detailed_help[];"),
              has(source, detailed_help))
        << c.what;
  }
}

// The predicates are read from the computed features instead of from generated text, so a wrong
// decision is told apart from a wrong template.
TEST_F(GeneratorTest, PredicatesReadTheOptionList) {
  struct predicate_case {
    const char *what;
    std::function<void(description &)> setup;
    std::function<bool(const description &)> predicate;
    bool expected;
  };
  // For the all string predicate an untyped multiple counts as harmless, one multiple int makes it
  // false, a single int is ignored, and having no multiple option gives false and not true. In the
  // case with an empty entry, the required option behind that entry must go unseen, because the
  // entry ends the walk.
  const predicate_case cases[] = {
      {"all string: string and untyped multiples",
       [](description &d) { multiple(add_option(d, "a", 'a', "a", ARG_STRING)); multiple(add_option(d, "b", 'b', "b")); },
       [](const description &d) { return current_features(d).has_multiple_options_all_string; }, true},
      {"all string: one multiple int",
       [](description &d) { multiple(add_option(d, "a", 'a', "a", ARG_STRING)); multiple(add_option(d, "b", 'b', "b", ARG_INT)); },
       [](const description &d) { return current_features(d).has_multiple_options_all_string; }, false},
      {"all string: no multiple at all", [](description &d) { add_option(d, "a", 'a', "a", ARG_STRING); },
       [](const description &d) { return current_features(d).has_multiple_options_all_string; }, false},
      {"all string: a single int does not matter",
       [](description &d) { multiple(add_option(d, "a", 'a', "a", ARG_STRING)); add_option(d, "b", 'b', "b", ARG_INT); },
       [](const description &d) { return current_features(d).has_multiple_options_all_string; }, true},
      {"with type: untyped multiple", [](description &d) { multiple(add_option(d, "a", 'a', "a")); },
       [](const description &d) { return current_features(d).has_multiple_options_with_type; }, false},
      {"with type: typed multiple", [](description &d) { multiple(add_option(d, "a", 'a', "a", ARG_FLOAT)); },
       [](const description &d) { return current_features(d).has_multiple_options_with_type; }, true},
      {"with default: single option with default",
       [](description &d) { with_default(add_option(d, "a", 'a', "a", ARG_INT), "1"); },
       [](const description &d) { return current_features(d).has_multiple_options_with_default; }, false},
      {"with default: multiple with default",
       [](description &d) { with_default(multiple(add_option(d, "a", 'a', "a", ARG_INT)), "1"); },
       [](const description &d) { return current_features(d).has_multiple_options_with_default; }, true},
      {"string: multiple enum is no string", [](description &d) { multiple(add_option(d, "a", 'a', "a", ARG_ENUM)); },
       [](const description &d) { return current_features(d).has_multiple_options_string; }, false},
      {"required: a required group alone",
       [](description &d) { add_option(d, "a", 'a', "a"); d.groups["g"].required = true; }, [](const description &d) { return current_features(d).has_required; }, true},
      {"required: an optional group", [](description &d) { add_option(d, "a", 'a', "a"); d.groups["g"]; },
       [](const description &d) { return current_features(d).has_required; }, false},
      {"dependencies", [](description &d) { add_option(d, "a", 'a', "a").depends_on = "b"; }, [](const description &d) { return current_features(d).has_dependencies; }, true},
      {"walk stops at an empty entry",
       [](description &d) { d.options.emplace_back(); add_option(d, "a", 'a', "a").required = true; },
       [](const description &d) { return current_features(d).has_required; }, false},
      {"empty list", [](description &) {}, [](const description &d) { return current_features(d).has_options_with_type; }, false},
  };
  for (const predicate_case &c : cases) {
    description d;
    c.setup(d);
    EXPECT_EQ(c.predicate(d), c.expected) << c.what;
  }
}

// The description holds one untyped and one typed option. The expected text includes the closing
// brace, so it fails if a type that is not in use is listed as well. ARG_NO comes first, followed
// by the type under test.
TEST_F(GeneratorTest, TheTypeEnumerationListsTheTypesInUse) {
  const arg_type_code types[] = {ARG_FLAG, ARG_STRING, ARG_INT, ARG_SHORT, ARG_LONG, ARG_FLOAT,
                                 ARG_DOUBLE, ARG_LONGDOUBLE, ARG_LONGLONG, ARG_ENUM};
  for (arg_type_code type : types) {
    description d;
    add_option(d, "plain", 'p', "untyped");
    quillet_option &typed = add_option(d, "typed", 't', "typed", type);
    // An enumeration has to have values; the generator stops at one without, as the second death
    // test below shows for the header.
    if (type == ARG_ENUM) with_values(typed, {"x"});
    EXPECT_TRUE(has(make_generator(d)->source_text(),
                    std::string("typedef enum {ARG_NO\n  , ") + arg_type_constants[type] +
                        "\n} cmdline_parser_arg_type;"))
        << arg_type_constants[type];
  }
}

// The number lies outside the known types. Building the generator is enough to stop the program,
// since the features are computed then. The pattern leaves the line number open, so edits to
// features.cpp do not break the test. The suite name ends in DeathTest, which makes googletest run
// it before the other suites.
TEST_F(GeneratorDeathTest, StopsAtAnUnknownArgumentType) {
  add_option(desc, "odd", 'o', "odd", static_cast<arg_type_code>(ARG_TYPE_COUNT));
  EXPECT_DEATH(make_generator(desc), "^quillet: bug found in features\\.cpp:[0-9]+!!\n");
}

// This mistake passes the construction and is met while the header is written, as the file named
// in the message shows. The output directory is set so that a file opened before the stop lands in
// the temporary directory and goes away with it.
TEST_F(GeneratorDeathTest, StopsAtAnEnumerationWithoutValues) {
  add_option(desc, "color", 'c', "color", ARG_ENUM);
  settings s;
  s.output_dir = dir;
  collected_diagnostics sink;
  EXPECT_DEATH(make_generator(desc, s)->generate_header_file(sink),
               "^quillet: bug found in header_fragments\\.cpp:[0-9]+!!\n");
}

// A directory for the header or the source replaces the general output directory for that one
// file: with gen and inc the header goes to inc/cmdline.h and the source to gen/cmdline.c. The
// parts are joined as they are, so "gen/" gives two slashes and an empty extension leaves the dot.
TEST_F(GeneratorTest, ComputesTheOutputPaths) {
  add_help_and_version(desc);
  const struct {
    const char *what;
    const char *file, *header_ext, *out, *header_dir, *src_dir;
    const char *header_path, *source_path;
  } cases[] = {
      {"defaults", "cmdline", "h", "", "", "", "cmdline.h", "cmdline.c"},
      {"directory in the file name", "out/cmd", "h", "", "", "", "out/cmd.h", "out/cmd.c"},
      {"output dir with header dir", "cmdline", "h", "gen", "inc", "", "inc/cmdline.h",
       "gen/cmdline.c"},
      {"source dir alone", "cmdline", "h", "", "", "src", "cmdline.h", "src/cmdline.c"},
      {"trailing slash kept", "cmdline", "h", "gen/", "", "", "gen//cmdline.h",
       "gen//cmdline.c"},
      {"empty header extension", "cmdline", "", "", "", "", "cmdline.", "cmdline.c"},
  };
  for (const auto &c : cases) {
    settings s;
    s.file_name = c.file;
    s.header_ext = c.header_ext;
    s.output_dir = c.out;
    s.header_output_dir = c.header_dir;
    s.src_output_dir = c.src_dir;
    auto gen = make_generator(desc, s);
    EXPECT_EQ(gen->header_output_path(), c.header_path) << c.what;
    EXPECT_EQ(gen->source_output_path(), c.source_path) << c.what;
  }
}

// The fixture's description is still empty here. The return value, the message and the missing
// header are checked together, because the refusal has to come before the header file is created.
TEST_F(GeneratorTest, WritesNoFileWithoutOptions) {
  settings s;
  s.output_dir = dir;
  collected_diagnostics sink;
  EXPECT_EQ(make_generator(desc, s)->generate(sink), 1);
  EXPECT_EQ(sink.text(), "quillet: none option given\n");
  EXPECT_NE(access((dir + "/cmdline.h").c_str(), F_OK), 0);
}

TEST_F(GeneratorTest, CreatesOrTruncatesTheHeaderWithTheUmask) {
  add_help_and_version(desc);
  settings s;
  s.output_dir = dir;
  const std::string path = dir + "/cmdline.h";
  // The old file is made of 100000 characters so that it outlasts the new header. If the generator
  // wrote over it without truncating, a long run of x would be left behind the new text.
  std::ofstream(path) << std::string(100000, 'x');
  collected_diagnostics sink;
  // The umask belongs to the whole process, so it is put back right after the call and before the
  // checks.
  mode_t old_mask = umask(027);
  EXPECT_EQ(make_generator(desc, s)->generate(sink), 0);
  umask(old_mask);
  const std::string content = read_file(path);
  EXPECT_EQ(content.compare(0, 17, "/** @file cmdline"), 0);
  // Looks for 51 x in a row, a run that the header has no reason to contain.
  EXPECT_EQ(content.find('x' + std::string(50, 'x')), std::string::npos);
  // A new file gets 0666 less the umask.
  std::remove(path.c_str());
  // The file had to be removed first, because truncating an existing file keeps its mode. Creating
  // it with 0666 under the umask 027 leaves 0640.
  old_mask = umask(027);
  EXPECT_EQ(make_generator(desc, s)->generate_header_file(sink), 0);
  umask(old_mask);
  struct stat info;
  // Stops the test if the file is missing, since info would hold no values to check.
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// The generator does not create directories, so a missing one makes the opening of the header
// fail. The sink must hold this one error and nothing about the source file.
TEST_F(GeneratorTest, FailsWhenAFileCannotBeCreated) {
  add_help_and_version(desc);
  settings s;
  s.output_dir = dir + "/missing";
  collected_diagnostics sink;
  EXPECT_EQ(make_generator(desc, s)->generate(sink), 1);
  EXPECT_EQ(sink.text(),
            "Error creating " + dir + "/missing/cmdline.h\nNo such file or directory\n");
}

TEST_F(GeneratorTest, DefinesTheAcceptedValueArrays) {
  add_help_and_version(desc);
  // Help and version have no accepted values, so no array may appear yet; this makes sure that the
  // arrays found later come from the options added below.
  EXPECT_FALSE(has(make_generator(desc)->source_text(), "_values[] = {"));
  with_values(add_option(desc, "mode", 'm', "the mode", ARG_STRING), {"a", "b"});
  add_option(desc, "plain", 'p', "no values", ARG_STRING);
  // An escaped quote stays; a quote after an escaped backslash is bare in C
  // and gets its escape.
  with_values(add_option(desc, "quote", 'q', "quoted", ARG_STRING),
              {"x\\\"y", "x\\\\\"y"});
  // The first quoted value holds a backslash and a quote, and is written unchanged. The second
  // holds two backslashes and a quote: the backslashes pair up, the quote is bare, and a third
  // backslash is put before it. The two arrays follow each other directly, so the option plain has
  // none, and the 0 ends each list.
  EXPECT_TRUE(has(make_generator(desc)->source_text(),
                  "\nconst char *cmdline_parser_mode_values[] = {\"a\", \"b\", 0}; "
                  "/*< Possible values for mode. */\n"
                  "const char *cmdline_parser_quote_values[] = {\"x\\\"y\", \"x\\\\\\\"y\", 0}; "
                  "/*< Possible values for quote. */\n"
                  "\n"));
}

// Writes the header of the current model and compares it with
// tests/cases/golden/<name>.
void expect_golden_header(const std::string &name, const description &desc, settings s,
                          const std::string &dir) {
  // The settings are a copy, so pointing the output at the temporary directory leaves the caller's
  // object alone. The function returns nothing, which is what allows ASSERT inside it.
  s.output_dir = dir;
  auto gen = make_generator(desc, s);
  collected_diagnostics sink;
  ASSERT_EQ(gen->generate_header_file(sink), 0);
  const std::string actual = read_file(gen->header_output_path());
  // The golden directory is found from the path this source was compiled under: from
  // tests/unit/gen two steps up and into tests/cases/golden. If that path is relative, the test
  // has to run from the directory it is relative to.
  std::string golden_dir(__FILE__);
  golden_dir = golden_dir.substr(0, golden_dir.rfind('/')) + "/../../cases/golden/";
  const std::string golden_path = golden_dir + name;
  const char *update = std::getenv("QUILLET_UPDATE_GOLDENS");
  // Values other than 1 leave the comparison on. In update mode the function returns without
  // comparing, so such a run says nothing about whether the header is right.
  if (update && std::string(update) == "1") {
    std::ofstream(golden_path, std::ios::binary) << actual;
    return;
  }
  const std::string expected = read_file(golden_path);
  // An empty text here means a golden file that is missing or empty, and this message is clearer
  // than a difference at the first line.
  ASSERT_FALSE(expected.empty()) << "no golden file " << golden_path;
  if (actual == expected) return;
  std::istringstream a(actual), e(expected);
  std::string actual_line, expected_line;
  // Walks both texts together and reports the first line that differs, instead of printing two
  // whole headers. The two flags are compared as well as the lines, because a string may still
  // hold the previous line after its text has ended.
  for (int line = 1;; ++line) {
    bool more_a = static_cast<bool>(std::getline(a, actual_line));
    bool more_e = static_cast<bool>(std::getline(e, expected_line));
    if (!more_a && !more_e) break;
    if (actual_line != expected_line || more_a != more_e) {
      ADD_FAILURE() << name << " differs at line " << line << "\n  expected: \""
                    << (more_e ? expected_line : "<end>") << "\"\n  actual:   \""
                    << (more_a ? actual_line : "<end>") << "\"";
      return;
    }
  }
  // Reached when the lines agree but the texts do not. Reading by lines hides just one thing,
  // whether the last line ends in a line feed, so that must be the difference.
  ADD_FAILURE() << name << " differs in its final line feed";
}

// Help and version only, strings, numbers and flags: no enum, no group, no
// mode, no accepted values, no unnamed arguments, no extra parsers.
TEST_F(GeneratorTest, GoldenBasicHeader) {
  // The options are chosen so that the optional parts of the header stay out, and the golden file
  // shows the plain frame. The flags cover both starting states, and color and dry-run have no
  // letter.
  desc.package = "basic";
  desc.version = "1.0";
  add_help_and_version(desc);
  with_default(add_option(desc, "name", 'n', "your name", ARG_STRING), "world");
  add_option(desc, "count", 'c', "how many times", ARG_INT).required = true;
  flag(desc, "verbose", 'v', "talk more", false);
  flag(desc, "color", 0, "use colors", true);
  add_option(desc, "dry-run", 0, "do nothing");
  expect_golden_header("basic.h", desc, settings(), dir);
}

// Every argument type, single and multiple, enumerations, accepted values,
// groups, modes, hidden options and details, unnamed arguments and both
// extra parsers.
TEST_F(GeneratorTest, GoldenFullHeader) {
  desc.package = "full";
  desc.version = "3.2.1";
  // The help options are written out here instead of calling add_help_and_version, because the
  // detailed and full help belong between help and version.
  add_option(desc, "help", 'h', "Print help and exit");
  add_option(desc, "detailed-help", 0, "Print help, including all details and hidden options, and exit");
  add_option(desc, "full-help", 0, "Print help, including hidden options, and exit");
  add_option(desc, "version", 'V', "Print version and exit");
  // These values are not C identifiers as they stand, but each needs its own enumerator name.
  // Turning every odd character into an underscore would give +1 and -1 the same name.
  with_default(with_values(add_option(desc, "color", 'C', "the color", ARG_ENUM),
                           {"red", "dark-blue", "+1", "-1"}),
               "red");
  with_values(multiple(add_option(desc, "shape", 0, "shapes to draw", ARG_ENUM)), {"circle", "square"});
  with_values(add_option(desc, "format", 'f', "output format", ARG_STRING), {"txt", "c\\\"sv"});
  with_default(multiple(add_option(desc, "include", 'I', "include directories", ARG_STRING)), ".");
  multiple(add_option(desc, "level", 'l', "levels", ARG_INT));
  add_option(desc, "small", 's', "a short", ARG_SHORT);
  multiple(add_option(desc, "wide", 'w', "some longs", ARG_LONG));
  with_default(add_option(desc, "ratio", 'r', "a float", ARG_FLOAT), "0.5");
  multiple(add_option(desc, "precise", 'p', "doubles", ARG_DOUBLE));
  add_option(desc, "huge", 0, "a long double", ARG_LONGDOUBLE).hidden = true;
  with_default(add_option(desc, "big", 'b', "a long long", ARG_LONGLONG), "123");
  multiple(add_option(desc, "bigs", 0, "many long longs", ARG_LONGLONG));
  multiple(add_option(desc, "quiet", 'q', "less output")).details = "Give it twice for silence.";
  // The description has a line break and the group name a blank, so the golden file also fixes how
  // the header treats these in its comments and member names.
  add_option(desc, "first-file", 0, "the first\nfile", ARG_STRING).group_name = "input files";
  multiple(add_option(desc, "more-files", 0, "more files", ARG_STRING)).group_name = "input files";
  add_option(desc, "b-member", 0, "member of b").group_name = "b";
  add_option(desc, "fast", 0, "go fast").mode_name = "speed";
  add_option(desc, "slow", 0, "go slow").mode_name = "care";
  // The options above name their groups and modes as text; the entries themselves are made here.
  // Indexing with [] creates an entry with default contents, which is all that b, speed and care
  // need.
  desc.groups["input files"].desc = "where to read";
  desc.groups["b"];
  desc.modes["speed"];
  desc.modes["care"];
  settings s;
  s.unamed_opts = "FILES";
  s.conf_parser = true;
  s.string_parser = true;
  expect_golden_header("full.h", desc, s, dir);
}

// No package, no version, no tool version, renamed parser, structure and
// file, a hidden option left out by strict hiding, only the string parser.
TEST_F(GeneratorTest, GoldenRenamedHeaderWithoutPackage) {
  // Help is added by hand and version is left out, to match the setting no_version below.
  add_option(desc, "help", 'h', "Print help and exit");
  add_option(desc, "secret", 'S', "not shown", ARG_DOUBLE).hidden = true;
  flag(desc, "on", 'o', "starts on", true);
  settings s;
  s.func_name = "my-parser.v2";
  s.struct_name = "my_args";
  s.file_name = "out/cmd-line";
  s.header_ext = "hh";
  s.gen_version = false;
  s.strict_hidden = true;
  s.string_parser = true;
  s.no_version = true;
  // The file name contains a directory, and the generator fails if it does not exist, so it is
  // made inside the temporary directory beforehand.
  std::system(("mkdir -p '" + dir + "/out'").c_str());
  expect_golden_header("renamed.hh", desc, s, dir);
}

}  // namespace
