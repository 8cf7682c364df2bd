// The tool's own command-line parser: defaults, storage of arguments, the
// rules that end or fail a parse, and the merge of an args text into options
// already read from the command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tool/cmdline.h"

namespace {

// A mutable argument vector, as getopt needs one; the program name comes
// first.
class arg_vector {
 public:
  // Pointers are taken only once all words are stored, because growth of words_ could move the
  // strings and leave earlier pointers dangling. The closing null matches argv[argc] and is not
  // counted by argc().
  arg_vector(std::initializer_list<const char *> words) {
    words_.emplace_back("quillet");
    for (const char *word : words) words_.emplace_back(word);
    for (std::string &word : words_) pointers_.push_back(word.data());
    pointers_.push_back(nullptr);
  }
  int argc() const { return static_cast<int>(words_.size()); }
  char **argv() { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char *> pointers_;
};

// One info is shared by the helpers and the test body. Some tests free it midway and TearDown
// frees it again, so cmdline_parser_free has to leave a struct that can be freed once more.
class cmdline_test : public ::testing::Test {
 protected:
  // The member starts with indeterminate content, and TearDown frees it even if a test stops
  // early, so its pointers must be null from the start.
  void SetUp() override { std::memset(&info, 0, sizeof info); }
  void TearDown() override { cmdline_parser_free(&info); }

  // The argument vector dies on return, so whatever the tests read from info afterwards must not
  // point into it.
  int parse(std::initializer_list<const char *> words) {
    arg_vector args(words);
    return cmdline_parser(args.argc(), args.argv(), &info);
  }
  // Parses the words, expecting failure, and returns what went to stderr.
  std::string parse_failing(std::initializer_list<const char *> words) {
    testing::internal::CaptureStderr();
    int result = parse(words);
    std::string message = testing::internal::GetCapturedStderr();
    // Checked after the capture has ended, and with EXPECT because ASSERT macros cannot be used in
    // a function that returns a value.
    EXPECT_NE(result, 0);
    return message;
  }
  // The args text of a description, merged as the driver merges it.
  int merge(const char *text) {
    // The 1 lets values in the text replace earlier ones;
    // without_override_a_later_parse_keeps_earlier_values passes 0 there and sees the opposite.
    // Nothing is reset to defaults, so info must have been filled by a parse first.
    return cmdline_parser_string2(text, &info, "quillet", 1, 0, 0);
  }

  quillet_args_info info;
};

// The array must end with a null pointer, which is not counted.
std::size_t count_lines(const char **array) {
  std::size_t n = 0;
  while (array[n]) ++n;
  return n;
}

TEST_F(cmdline_test, init_sets_the_defaults_and_clears_the_rest) {
  cmdline_parser_init(&info);
  struct {
    const char *value;
    const char *expected;
  } defaults[] = {
      {info.func_name_arg, "cmdline_parser"},
      {info.arg_struct_name_arg, "quillet_args_info"},
      {info.file_name_arg, "cmdline"},
      {info.c_extension_arg, "c"},
      {info.header_extension_arg, "h"},
      {info.unamed_opts_arg, "FILES"},
      {info.show_required_arg, "(mandatory)"},
  };
  for (const auto &d : defaults) EXPECT_STREQ(d.value, d.expected);
  // Options without a default stay null, and so do the orig fields even where a default exists,
  // since nothing was typed.
  for (const char *none :
       {info.input_arg, info.output_dir_arg, info.header_output_dir_arg,
        info.src_output_dir_arg, info.set_package_arg, info.set_version_arg,
        info.input_orig, info.func_name_orig, info.unamed_opts_orig,
        info.show_required_orig})
    EXPECT_EQ(none, nullptr);
  EXPECT_EQ(info.gen_version_flag, 1);
  EXPECT_EQ(info.help_given + info.input_given + info.gen_version_given +
                info.show_version_given,
            0u);
}

TEST_F(cmdline_test, help_arrays_hold_all_lines_and_the_plain_one_no_details) {
  cmdline_parser_init(&info);
  // Both counts are asserted first so that the indexing below stays within the arrays. The
  // difference, 43 - 37 = 6, is the number of detail lines the loop has to skip.
  ASSERT_EQ(count_lines(quillet_args_info_detailed_help), 43u);
  ASSERT_EQ(count_lines(quillet_args_info_help), 37u);
  // The plain help is the detailed one without the detail lines, in order;
  // detail lines are the ones that start with two blanks and a line break.
  std::size_t plain = 0;
  for (std::size_t i = 0; i < 43; ++i) {
    const char *line = quillet_args_info_detailed_help[i];
    if (std::strncmp(line, "  \n", 3) == 0) continue;
    ASSERT_LT(plain, 37u);
    // This compares addresses, not characters: both arrays must share the same string objects.
    EXPECT_EQ(quillet_args_info_help[plain++], line) << "detailed line " << i;
  }
  EXPECT_EQ(plain, 37u);
}

// Guards against help pointers that are off by some lines. The blank that ends each option_part
// makes the whole option name match, not just the beginning of a longer one.
TEST_F(cmdline_test, every_help_pointer_addresses_its_own_option_line) {
  cmdline_parser_init(&info);
  struct {
    const char *help;
    const char *option_part;
  } options[] = {
      {info.help_help, "  -h, --help "},
      {info.detailed_help_help, "      --detailed-help "},
      {info.version_help, "  -V, --version "},
      {info.input_help, "  -i, --input=filename "},
      {info.output_dir_help, "      --output-dir=path "},
      {info.header_output_dir_help, "      --header-output-dir=path "},
      {info.src_output_dir_help, "      --src-output-dir=path "},
      {info.long_help_help, "  -l, --long-help "},
      {info.default_optional_help, "      --default-optional "},
      {info.unamed_opts_help, "  -u, --unamed-opts[=STRING] "},
      {info.conf_parser_help, "  -C, --conf-parser "},
      {info.string_parser_help, "  -S, --string-parser "},
      {info.include_getopt_help, "  -G, --include-getopt "},
      {info.no_help_help, "      --no-help "},
      {info.no_version_help, "      --no-version "},
      {info.no_handle_error_help, "  -e, --no-handle-error "},
      {info.show_required_help, "      --show-required[=STRING] "},
      {info.gen_version_help, "  -g, --gen-version "},
      {info.set_version_help, "      --set-version=STRING "},
      {info.show_version_help, "      --show-version "},
  };
  for (const auto &o : options) {
    ASSERT_NE(o.help, nullptr) << o.option_part;
    EXPECT_EQ(std::strncmp(o.help, o.option_part, std::strlen(o.option_part)), 0)
        << o.option_part << " -> " << o.help;
  }
}

TEST_F(cmdline_test, string_arguments_are_private_copies_kept_as_typed_too) {
  // Built here rather than through parse(), so that the vector is still alive when its addresses
  // are compared below.
  arg_vector args({"-f", "my_parser", "--output-dir=out", "-ucmd"});
  ASSERT_EQ(cmdline_parser(args.argc(), args.argv(), &info), 0);
  EXPECT_STREQ(info.func_name_arg, "my_parser");
  EXPECT_STREQ(info.func_name_orig, "my_parser");
  EXPECT_STREQ(info.output_dir_arg, "out");
  EXPECT_STREQ(info.unamed_opts_arg, "cmd");
  EXPECT_EQ(info.func_name_given, 1u);
  // Neither copy points into the argument vector.
  for (int i = 0; i < args.argc(); ++i) {
    // The value of -f is a word of its own, so comparing with the start of each word is enough to
    // notice a shared pointer.
    EXPECT_NE(info.func_name_arg, args.argv()[i]);
    EXPECT_NE(info.func_name_orig, args.argv()[i]);
  }
  // Two separate blocks are needed, as releasing both fields would otherwise free the same memory
  // twice.
  EXPECT_NE(info.func_name_arg, info.func_name_orig);
}

TEST_F(cmdline_test, optional_arguments_must_be_attached) {
  // The detached word is not taken as the value of -u: the option counts as given, but its default
  // stays and orig remains null.
  ASSERT_EQ(parse({"-u", "word", "--show-required"}), 0);
  EXPECT_EQ(info.unamed_opts_given, 1u);
  EXPECT_STREQ(info.unamed_opts_arg, "FILES");
  EXPECT_EQ(info.unamed_opts_orig, nullptr);
  EXPECT_EQ(info.show_required_given, 1u);
  EXPECT_STREQ(info.show_required_arg, "(mandatory)");
  cmdline_parser_free(&info);

  ASSERT_EQ(parse({"--show-required=[req]", "--unamed-opts=INPUTS"}), 0);
  EXPECT_STREQ(info.show_required_arg, "[req]");
  EXPECT_STREQ(info.unamed_opts_arg, "INPUTS");
}

// The flag starts at 1, so a single -g turns it to 0 while the given counter still goes up to 1.
TEST_F(cmdline_test, gen_version_is_inverted_by_its_occurrence) {
  ASSERT_EQ(parse({"-g"}), 0);
  EXPECT_EQ(info.gen_version_flag, 0);
  EXPECT_EQ(info.gen_version_given, 1u);
}

// A plain word causes no message and does not stop the parse: -C after file.qsp is still seen.
TEST_F(cmdline_test, words_that_are_no_options_are_skipped) {
  testing::internal::CaptureStderr();
  ASSERT_EQ(parse({"file.qsp", "-C", "other"}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(info.conf_parser_given, 1u);
  EXPECT_EQ(info.input_arg, nullptr);
}

TEST_F(cmdline_test, help_and_version_end_the_parse_with_success) {
  for (const char *stop : {"--help", "--detailed-help", "-V"}) {
    // The option before the stop word is recorded and the one after it is not. The unknown option
    // at the end would make the parse fail if it were ever reached.
    ASSERT_EQ(parse({"-C", stop, "-S", "--no-such-option"}), 0) << stop;
    EXPECT_EQ(info.conf_parser_given, 1u) << stop;
    EXPECT_EQ(info.string_parser_given, 0u) << stop;
    EXPECT_EQ(info.help_given + info.detailed_help_given + info.version_given,
              1u)
        << stop;
    cmdline_parser_free(&info);
  }
}

TEST_F(cmdline_test, an_error_before_help_still_fails) {
  std::string message = parse_failing({"--no-such-option", "--help"});
  // Only the option name is looked for, because the wording of getopt's message depends on the C
  // library.
  EXPECT_NE(message.find("no-such-option"), std::string::npos) << message;
}

TEST_F(cmdline_test, an_option_twice_in_one_parse_fails) {
  // The short and long spellings count as the same option. The message names both, or the long one
  // alone if there is no short form, as with --strict-hidden.
  EXPECT_EQ(parse_failing({"-S", "--string-parser"}),
            "quillet: `--string-parser' (`-S') option given more than once\n");
  cmdline_parser_free(&info);
  EXPECT_EQ(parse_failing({"--strict-hidden", "--strict-hidden"}),
            "quillet: `--strict-hidden' option given more than once\n");
}

TEST_F(cmdline_test, string_parser_splits_at_runs_of_blanks_and_tabs) {
  // Splits into -f, name, -C, -F and base. If each blank ended a word, -f would receive an empty
  // argument.
  ASSERT_EQ(cmdline_parser_string("-f  name\t\t-C -F\tbase  ", &info, "quillet"),
            0);
  EXPECT_STREQ(info.func_name_arg, "name");
  EXPECT_STREQ(info.file_name_arg, "base");
  EXPECT_EQ(info.conf_parser_given, 1u);
}

TEST_F(cmdline_test, string_parser_has_no_quoting) {
  // The blank splits the text inside the quotes: the option keeps the opening quote as part of its
  // value, and the remainder is skipped as a word that is no option.
  ASSERT_EQ(cmdline_parser_string("--set-package=\"two words\"", &info, "quillet"),
            0);
  EXPECT_STREQ(info.set_package_arg, "\"two");
}

TEST_F(cmdline_test, string_with_a_leading_blank_is_one_word) {
  // The word begins with a blank instead of a dash, so it is skipped like any other plain word and
  // the parse still succeeds.
  ASSERT_EQ(cmdline_parser_string(" -C -S", &info, "quillet"), 0);
  EXPECT_EQ(info.conf_parser_given + info.string_parser_given, 0u);
}

TEST_F(cmdline_test, string_parser_without_program_name_takes_the_first_word) {
  ASSERT_EQ(cmdline_parser_string("prog -C", &info, nullptr), 0);
  EXPECT_EQ(info.conf_parser_given, 1u);
  cmdline_parser_free(&info);
  testing::internal::CaptureStderr();
  // The repeated option is there to provoke a message, which reveals that prog was used as the
  // program name.
  EXPECT_NE(cmdline_parser_string("prog -C -C", &info, nullptr), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "prog: `--conf-parser' (`-C') option given more than once\n");
}

TEST_F(cmdline_test, merge_keeps_command_line_values_and_takes_the_texts) {
  ASSERT_EQ(parse({"-g", "-f", "from_line", "-C", "--output-dir=line"}), 0);
  testing::internal::CaptureStderr();
  // -f and --gen-version occur in both places, yet this is no error: repetition is judged within
  // one parse only.
  ASSERT_EQ(merge("--gen-version -f from_text -S"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Inverted on the command line and again in the text: back on.
  EXPECT_EQ(info.gen_version_flag, 1);
  EXPECT_STREQ(info.func_name_arg, "from_text");
  EXPECT_STREQ(info.func_name_orig, "from_text");
  // Only on the command line, or only in the text.
  EXPECT_STREQ(info.output_dir_arg, "line");
  EXPECT_EQ(info.conf_parser_given, 1u);
  EXPECT_EQ(info.string_parser_given, 1u);
  // Defaults of options given nowhere survive the merge (no re-initialisation).
  EXPECT_STREQ(info.file_name_arg, "cmdline");
}

TEST_F(cmdline_test, merge_rejects_an_option_repeated_within_the_text) {
  // The earlier parse fills info for the merge. It leaves out -C, so the failure comes from the
  // two spellings within the text.
  ASSERT_EQ(parse({"-S"}), 0);
  testing::internal::CaptureStderr();
  EXPECT_NE(merge("-C --conf-parser"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "quillet: `--conf-parser' (`-C') option given more than once\n");
}

TEST_F(cmdline_test, help_in_the_text_ends_its_processing) {
  // An empty command line still sets the defaults, which the merge itself does not do.
  ASSERT_EQ(parse({}), 0);
  ASSERT_EQ(merge("-S --help -C"), 0);
  EXPECT_EQ(info.string_parser_given, 1u);
  EXPECT_EQ(info.help_given, 1u);
  EXPECT_EQ(info.conf_parser_given, 0u);
}

TEST_F(cmdline_test, without_override_a_later_parse_keeps_earlier_values) {
  ASSERT_EQ(parse({"-f", "first"}), 0);
  // With 0 for the override, the second -f is dropped without an error and its counter stays at 1,
  // while -C, not given before, is still taken.
  ASSERT_EQ(cmdline_parser_string2("-f second -C", &info, "quillet", 0, 0, 0), 0);
  EXPECT_STREQ(info.func_name_arg, "first");
  EXPECT_EQ(info.func_name_given, 1u);
  EXPECT_EQ(info.conf_parser_given, 1u);
}

TEST_F(cmdline_test, dump_writes_given_options_as_typed) {
  ASSERT_EQ(parse({"-C", "-f", "p", "--show-required"}), 0);
  std::FILE *out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(cmdline_parser_dump(out, &info), 0);
  // C requires repositioning between writing and reading on the same stream, and the reading has
  // to start at the beginning.
  std::rewind(out);
  std::string text;
  // c is an int so that EOF stays distinct from every character value.
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  std::fclose(out);
  // The order is not that of the command line, where -C came first. show-required appears without
  // a value although its argument field holds the default, and options that were not given are
  // left out.
  EXPECT_EQ(text, "func-name=\"p\"\nconf-parser\nshow-required\n");
}

TEST_F(cmdline_test, free_leaves_no_string_behind) {
  ASSERT_EQ(parse({"-i", "in.qsp", "-f", "a", "--set-version=2"}), 0);
  // Replaces the value of -f and adds new strings, so the free that follows meets values from the
  // command line, from the text and from the defaults.
  ASSERT_EQ(merge("-f b --set-package=p -ux"), 0);
  cmdline_parser_free(&info);
  for (const char *field :
       {info.input_arg, info.input_orig, info.func_name_arg, info.func_name_orig,
        info.file_name_arg, info.set_package_arg, info.set_version_orig,
        info.unamed_opts_arg, info.unamed_opts_orig, info.show_required_arg})
    EXPECT_EQ(field, nullptr);
  EXPECT_EQ(info.input_given + info.func_name_given, 0u);
}

}  // namespace
