// Fuzz target: any bytes as a description, through reading, finalisation,
// the help and usage texts and, for a description the tool would generate
// from, the header and source in memory, which must hold:
//   - no line splice, no trigraph outside comments, no comment opener inside
//     a comment, no malformed literal (c_invariants.h);
//   - no two members of the argument structure, and no two enumerators,
//     with one name;
//   - no text of the description ending a comment: the files have the same
//     tokens as those of the description with every "*" and "/" replaced,
//     which can end or open no comment (compared when both are accepted).
// Built only with -DQUILLET_FUZZ=ON and clang:
//   cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
//         -DQUILLET_FUZZ=ON -DQUILLET_SANITIZE=ON
//   cmake --build build-fuzz --target fuzz_reader
//   mkdir corpus && build-fuzz/tests/fuzz/fuzz_reader corpus tests/fuzz/seeds/reader -max_len=2000
// tests/fuzz/corpus_headers.sh then compiles the headers of a corpus.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "c_invariants.h"
#include "gen/generator.h"
#include "gen/name_check.h"
#include "model/finalise.h"
#include "reader/read_description.h"

namespace {

struct generated_files {
  std::string header;
  std::string source;
};

generator_options fuzz_options() {
  generator_options options;
  options.struct_name = "args_info";
  options.unamed_opts = std::string("FILES");
  options.long_help = true;
  options.conf_parser = true;
  options.string_parser = true;
  options.command_line = "quillet ";
  options.show_required = "(mandatory)";
  return options;
}

// Reads and finalises `text`; when the tool would generate from it, fills
// `files` and returns true.
bool generate(const std::string &text, generated_files *files) {
  description desc;
  collected_diagnostics sink;
  const model_settings settings;
  if (read_description(text, std::string("fuzz.qsp"), settings, desc, sink) != 0 ||
      quillet_finalise_model(desc, settings, sink) != 0 || desc.options.empty())
    return false;
  const generator_options options = fuzz_options();
  CmdlineParserCreator generator(desc, options);
  (void)generator.generate_help_option_list(true, true);
  (void)generator.generate_usage_string();
  if (!check_generation_inputs(desc, options, sink)) return false;
  if (files) {
    files->header = generator.header_text();
    files->source = generator.source_text();
  }
  return true;
}

[[noreturn]] void fail(const std::string &what, const std::vector<std::string> &problems) {
  std::fprintf(stderr, "%s\n", what.c_str());
  for (const std::string &problem : problems) std::fprintf(stderr, "  %s\n", problem.c_str());
  std::abort();
}

std::vector<c_token> checked_tokens(const std::string &text, const char *file,
                                    bool is_header) {
  std::vector<std::string> problems;
  std::vector<c_token> tokens = lex_c(text, problems);
  if (is_header) check_unique_names(tokens, fuzz_options().struct_name, problems);
  if (!problems.empty()) fail(std::string("generated ") + file + " is unsound:", problems);
  return tokens;
}

// The checker must see the faults it is there for; a few texts that have
// them, and one that has none, before any input runs.
void check_the_checker() {
  struct sample {
    const char *text;
    bool sound;
  };
  const sample samples[] = {
      {"struct args_info {\n#if A\n  long long x_arg;\n#else\n  long x_arg;\n#endif\n"
       "  char ** y_arg; /**< @brief y (default='a').  */\n};\n"
       "enum e { e__NULL = -1, e_a = 0 };\nconst char *s = \"a\\?\\?=\\x41\\101\\n\";\n",
       true},
      {"struct args_info {\n  int a; /**< @brief */ int a; /* */\n};\n", false},
      {"struct args_info {\n};\nenum e { x = 0 };\nenum f { x = 0 };\n", false},
      {"struct args_info {\n};\nconst char *s = \"a\\q\";\n", false},
      {"struct args_info {\n};\nconst char *s = \"a\\x\";\n", false},
      {"struct args_info {\n};\nconst char *s = \"\\400\";\n", false},
      {"struct args_info {\n};\nconst char *s = \"a??b\";\n", false},
      {"struct args_info {\n};\n/* a ?\?/\n*/\n", false},
      {"struct args_info {\n};\n/* a ?\?/ \n*/\n", false},
      {"struct args_info {\n};\n/* a ?\?/ b ?\?= */\n", true},
      {"struct args_info {\n};\nint a ?\?( 1 ?\?);\n", false},
      {"struct args_info {\n};\n/* a /* b */\n", false},
      {"struct args_info {\n};\n/* a \\\n b */\n", false},
      {"struct args_info {\n};\nconst char *s = \"a\nb\";\n", false},
  };
  for (const sample &s : samples) {
    std::vector<std::string> problems;
    const std::vector<c_token> tokens = lex_c(s.text, problems);
    check_unique_names(tokens, "args_info", problems);
    if (problems.empty() != s.sound)
      fail(std::string("the checker misjudges:\n") + s.text, problems);
  }
  std::vector<std::string> ignored;
  std::string difference;
  if (same_shape(lex_c("int a; /* x */\n", ignored),
                 lex_c("int a; /* x */ int b; /* */\n", ignored), difference) ||
      !same_shape(lex_c("int a; /* x */\n", ignored), lex_c("int b; /* y */\n", ignored),
                  difference))
    fail("the shape comparison misjudges", {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  check_the_checker();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  generated_files files;
  if (!generate(text, &files)) return 0;
  const std::vector<c_token> header = checked_tokens(files.header, "header", true);
  const std::vector<c_token> source = checked_tokens(files.source, "source", false);

  std::string plain = text;
  for (char &c : plain)
    if (c == '*' || c == '/') c = 'x';
  generated_files plain_files;
  if (plain == text || !generate(plain, &plain_files)) return 0;
  std::vector<std::string> ignored;
  std::string difference;
  if (!same_shape(header, lex_c(plain_files.header, ignored), difference))
    fail("a text of the description changes the header's code: " + difference, {});
  if (!same_shape(source, lex_c(plain_files.source, ignored), difference))
    fail("a text of the description changes the source's code: " + difference, {});
  return 0;
}
