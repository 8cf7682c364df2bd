// The names the tool options give the generated files, the texts the
// header writes into comments and literals, and the places the files go.
#include "gen/name_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gen/generator.h"
#include "gen/header_fragments.h"
#include "option_records.h"
#include "scratch_dir.h"

namespace {

using lines = std::vector<std::string>;

// A description read from "in.qsp" with one plain option on line 1.
struct described {
  // Declared first and filled in the constructor body, so the option lands in a description that
  // already has its input name. Messages about 'a' therefore begin with "in.qsp:1".
  description desc;
  described() : desc(described_in("in.qsp")) { define(desc, "a", 'a', 1); }
  // Adds an option with no short name and a single accepted value. The value matters because it
  // becomes part of an enumerator: option b with the value c_values gives b_arg_c_values, which
  // the clash tests below aim at a generated name.
  quillet_option &enumerated(const std::string &long_name, int line, const char *value) {
    return with_values(define(desc, long_name, 0, line, ARG_ENUM), {value});
  }
};

// Runs the check with a fresh collector, so the lines returned belong to this call alone. It also
// holds the check to its contract: the result is true exactly when nothing was reported.
lines tool_problems(const description &desc, const generator_options &options) {
  collected_diagnostics problems;
  const bool sound = check_tool_names(desc, options, problems);
  EXPECT_EQ(sound, problems.lines().empty());
  return problems.lines();
}

// The structure and file names default to the ones the generator itself uses, so a test that gives
// only a function name varies nothing else.
generator_options named(const std::string &function,
                        const std::string &structure = "quillet_args_info",
                        const std::string &file = "cmdline") {
  generator_options options;
  options.function_name = function;
  options.struct_name = structure;
  options.file_name = file;
  return options;
}

// A dash and a dot are accepted in the function name, and a directory and a space in the file
// name, although a space or a plus sign in a function or structure name is refused below.
TEST(ToolNamesTest, TheDefaultsAndARenamedFunctionPass) {
  described d;
  EXPECT_EQ(tool_problems(d.desc, generator_options()), lines());
  EXPECT_EQ(tool_problems(d.desc, named("my-parser.v2", "my_info", "out/my cmd")), lines());
}

// Each row breaks one rule and must give exactly one message. Rows about the structure or file
// name use a harmless function name such as p, except where the clash needs both names.
TEST(ToolNamesTest, NamesThatAreNoIdentifierOrTakenAlready) {
  described d;
  const struct {
    // Some clashes are between derived names. With p and p_print, the string variable is p_print
    // plus _help and the function is p plus _print_help, so both become p_print_help. With the
    // file dir/cmd, the directory is dropped and the guard is CMD plus _H, which equals the
    // function name CMD_H.
    generator_options options;
    const char *message;
  } cases[] = {
      {named("x y"),
       "quillet: --func-name gives the function name 'x y', which is not a C "
       "identifier"},
      {named("2do"),
       "quillet: --func-name gives the function name '2do', which is not a C "
       "identifier"},
      {named("p", "a+b"),
       "quillet: --arg-struct-name gives the structure name 'a+b', which is "
       "not a C identifier"},
      {named("int"),
       "quillet: --func-name gives the function name 'int', which is also a C or "
       "C++ keyword"},
      {named("free"),
       "quillet: --func-name gives the function name 'free', which is also a C "
       "library name the generated code uses"},
      {named("stderr"),
       "quillet: --func-name gives the function name 'stderr', which is also a "
       "C library name the generated code uses"},
      {named("clear_given"),
       "quillet: --func-name gives the function name 'clear_given', which "
       "is also a name of the generated source"},
      {named("p", "class"),
       "quillet: --arg-struct-name gives the structure name 'class', which "
       "is also a C or C++ keyword"},
      {named("p", "p_params"),
       "quillet: --arg-struct-name gives the structure name 'p_params', "
       "which is also the parameter structure made from --func-name"},
      {named("p", "generic_list"),
       "quillet: --arg-struct-name gives the structure name "
       "'generic_list', which is also a structure of the generated "
       "source"},
      {named("p", "FILE"),
       "quillet: --arg-struct-name gives the structure name 'FILE', which "
       "is also a C library name the generated code uses"},
      {named("p", "EXIT_FAILURE"),
       "quillet: --arg-struct-name gives the structure name "
       "'EXIT_FAILURE', which is also a C library macro the "
       "generated code uses"},
      {named("p", "p_print"),
       "quillet: --arg-struct-name gives the string variable "
       "'p_print_help', which is also the function made from "
       "--func-name"},
      {named("CMD_H", "quillet_args_info", "dir/cmd"),
       "quillet: --file-name gives the include guard 'CMD_H', which is also the function name "
       "made from --func-name"},
      {named("p", "a_help"),
       "in.qsp:1: option 'a' gives the member 'a_help', which is also the "
       "structure name made from --arg-struct-name"},
  };
  // The whole list is compared, so a second report for the same name fails the row as well as a
  // wrong text.
  for (const auto &c : cases) EXPECT_EQ(tool_problems(d.desc, c.options), lines({c.message}));
}

// Whether these names clash depends on the parser name, so one description serves both runs. The
// accepted-value array is built from the parser name, the option and _values, while the enumerator
// and the group reset function do not contain the parser name.
TEST(ToolNamesTest, NamesOfTheDescriptionMadeWithTheParserName) {
  described d;
  d.enumerated("b", 2, "c_values");  // enumerator b_arg_c_values
  d.enumerated("c", 3, "x");         // accepted-value array <parser>_c_values
  d.desc.groups["h_values"];
  in_group(define(d.desc, "g", 'g', 4), "h_values");
  with_values(define(d.desc, "h", 'h', 5, ARG_STRING), {"v"});
  EXPECT_EQ(tool_problems(d.desc, named("b_arg")),
            lines({"in.qsp:3: option 'c' gives the accepted-value array 'b_arg_c_values', which "
                   "is also the enumerator of option 'b' (line 2)"}));
  // With reset_group the clash moves to option h, whose array reset_group_h_values is the reset
  // function of the group h_values. The array of c is now reset_group_c_values, so the first clash
  // is gone.
  EXPECT_EQ(tool_problems(d.desc, named("reset_group")),
            lines({"in.qsp:5: option 'h' gives the accepted-value array 'reset_group_h_values', "
                   "which is also the group reset function of group 'h_values'"}));
}

// A function name is taken only if the function will be generated. The enumerator
// e_arg_config_file is accepted until the configuration parser is switched on, and only then is it
// reported.
TEST(ToolNamesTest, TheConfigurationAndStringParsersAddTheirFunctions) {
  described d;
  d.enumerated("e", 2, "config_file");
  d.enumerated("f", 3, "string_ext");
  generator_options options = named("e_arg");
  EXPECT_EQ(tool_problems(d.desc, options), lines());
  options.conf_parser = true;
  EXPECT_EQ(tool_problems(d.desc, options),
            lines({"in.qsp:2: option 'e' gives the enumerator 'e_arg_config_file', which is also "
                   "the function made from --func-name"}));
  // Starting from new options switches the configuration parser off again, so the report can come
  // only from the string parser.
  options = named("f_arg");
  options.string_parser = true;
  EXPECT_EQ(tool_problems(d.desc, options),
            lines({"in.qsp:3: option 'f' gives the enumerator 'f_arg_string_ext', which is also "
                   "the function made from --func-name"}));
}

// The replacement works on bytes, so the two-byte UTF-8 letter in the seventh row gives two
// underscores. A base that is empty or does not start with a letter gets the prefix QUILLET,
// joined by one underscore: 2fast gives QUILLET_2FAST and _x9 gives QUILLET_X9. C reserves names
// that start with an underscore and a capital, which _X9 would be.
TEST(IncludeGuardTest, EveryByteBeyondAnIdentifierBecomesAnUnderscore) {
  const struct {
    const char *base, *guard;
  } cases[] = {
      {"cmdline", "CMDLINE"},     {"my cmd", "MY_CMD"}, {"c++opts", "C__OPTS"}, {"a.b-c", "A_B_C"},
      {"2fast", "QUILLET_2FAST"}, {"", "QUILLET"},      {"gr\xc3\xb6", "GR__"}, {"_x9", "QUILLET_X9"},
      {"_stdio", "QUILLET_STDIO"}, {".", "QUILLET_"},
  };
  for (const auto &c : cases) EXPECT_EQ(include_guard_name(c.base), c.guard) << c.base;
}

// The header's name stands between the quotes of the source's #include.
TEST(IncludeNameTest, NoDoubleQuoteOrLineBreakInTheHeaderName) {
  // Both parts of the name are tried, since the extension can break the directive as well as the
  // base. A quote would end the name early and a line break would end the directive; a space or a
  // backslash is accepted.
  const struct {
    const char *file_name, *extension;
    bool sound;
  } cases[] = {
      {"cmdline", "h", true},  {"dir/my cmd", "hpp", true}, {"c\\d", "h", true},
      {"my\"cmd", "h", false}, {"cmdline", "h\"", false},  {"two\nlines", "h", false},
      {"cmdline", "h\r", false},
  };
  for (const auto &c : cases) {
    generator_options options;
    options.file_name = c.file_name;
    options.header_extension = c.extension;
    collected_diagnostics problems;
    EXPECT_EQ(check_include_name(options, problems), c.sound) << c.file_name << c.extension;
    EXPECT_EQ(problems.lines().size(), c.sound ? 0u : 1u) << c.file_name << c.extension;
  }
}

// A failing check must not stop the later ones. Three faults are planted, and the reports come in
// a fixed order: names of the description, escapes in its texts, then names from the tool options.
TEST(GenerationInputsTest, AllChecksReportInOrder) {
  described d;
  d.desc.package = std::string("p\\d");
  d.desc.options.front()->long_name = std::string("a b");
  d.desc.options.front()->var_name = std::string("a b");
  generator_options options = named("int");
  collected_diagnostics report;
  EXPECT_FALSE(check_generation_inputs(d.desc, options, report));
  EXPECT_EQ(report.lines(),
            lines({"in.qsp:1: option 'a b' gives the variable name 'a b', which is not a C "
                   "identifier",
                   "in.qsp: invalid escape sequence '\\d' in the package",
                   "quillet: --func-name gives the function name 'int', which is also a C or "
                   "C++ keyword"}));
  // The package of --set-package is raw text: nothing to check in it.
  options = generator_options();
  // The description still holds its own package with the bad escape. It is not reported now,
  // because the option's text takes its place.
  options.set_package = std::string("p\\d");
  d.desc.options.front()->long_name = std::string("a");
  d.desc.options.front()->var_name = std::string("a");
  // A second collector is needed, since the first still holds the three earlier lines.
  collected_diagnostics problems;
  EXPECT_TRUE(check_generation_inputs(d.desc, options, problems));
  EXPECT_EQ(problems.lines(), lines());
}

// Runs the whole generator inside a scratch directory. Tests edit the description and the options
// first, then call generate or build a generator themselves.
class GeneratedFilesTest : public ScratchDirTest {
 protected:
  // Builds a new generator for each call from the current description and options. The result is 0
  // on success and 1 on failure, and errors is overwritten, so it never carries text over from an
  // earlier call.
  int generate(const generator_options &options, std::string &errors) {
    CmdlineParserCreator generator(d.desc, options);
    collected_diagnostics sink;
    const int result = generator.generate(sink);
    errors = sink.text();
    return result;
  }
  described d;
};

TEST_F(GeneratedFilesTest, NoOutputPathMayBeTheInputOrTheOtherOutput) {
  const std::string input = dir + "/in.qsp";
  std::ofstream(input) << "option";
  // The description must name the real file in the scratch directory, because the header path is
  // compared with this name.
  d.desc.input_name = std::make_shared<const std::string>(input);
  generator_options options;
  options.output_dir = dir;
  options.file_name = "in";
  options.header_extension = "qsp";
  std::string errors;
  EXPECT_EQ(generate(options, errors), 1);
  EXPECT_EQ(errors, "quillet: the header " + input + " would replace the input file\n");
  EXPECT_EQ(read_file(input), "option");

  // Neither in.c exists yet, so the two paths can be matched only by their normalised form: the
  // extra "/." must not hide that they are equal.
  options.header_extension = "c";
  options.src_output_dir = dir + "/.";
  EXPECT_EQ(generate(options, errors), 1);
  EXPECT_EQ(errors, "quillet: the header " + dir + "/in.c and the source " + dir +
                        "/./in.c are one file\n");
  // The refusal comes before anything is written, so not even one of the two files may appear.
  EXPECT_NE(access((dir + "/in.c").c_str(), F_OK), 0);

  options.header_extension = "h";
  EXPECT_EQ(generate(options, errors), 0);
  EXPECT_EQ(errors, "");
}

TEST_F(GeneratedFilesTest, TheHeaderWritesTextsSafely) {
  d.desc.package = std::string("two\nlines \\\"q\\\"");
  quillet_option &a = *d.desc.options.front();
  // The text tries to close the comment, open another, and end a line with the trigraph for a
  // backslash, which would continue that line. The header splits the comment marks with a space
  // and puts a dot after the trigraph, so it no longer ends the line.
  a.description = std::string(
      "*/ int injected; /* ends ?"
      "?/\nnext");
  a.arg_type = ARG_STRING;
  with_default(with_values(a, {"*/", "?" "?="}), "*/");
  generator_options options = named("p", "s", "x/2 files");
  options.header_extension = "h*/";
  // This text is raw, so each quote and backslash gains a backslash. The package above is in the
  // description's escaped form, so its \" stays as it is and only the line feed is rewritten.
  options.set_version = std::string("say \"v\\1\"\n");
  CmdlineParserCreator generator(d.desc, options);
  const std::string header = generator.header_text();
  for (const char *excerpt : {"/** @file 2 files.h* /\n", "#ifndef QUILLET_2_FILES_H\n",
                              "#define P_PACKAGE \"two\\nlines \\\"q\\\"\"\n",
                              "#define P_VERSION \"say \\\"v\\\\1\\\"\\n\"\n",
                              "  char * a_arg;\t/**< @brief * / int injected; / * ends ?"
                              "?/.\n  next (default='* /').  */\n",
                              "Possible values for a. */"})
    EXPECT_NE(header.find(excerpt), std::string::npos) << excerpt;
  std::ostringstream values;
  ::generate_option_values(
      values, 0, gen_context{d.desc, options, generator.get_features(), generator.names()});
  EXPECT_EQ(values.str(),
            "const char *p_a_values[] = {\"*/\", \"?\\?=\", 0}; /*< Possible values for a. */\n\n");
}

}  // namespace
