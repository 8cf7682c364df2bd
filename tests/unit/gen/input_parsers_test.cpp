// The configuration-file and string parsers: each renders with the names of
// its context and carries the messages of its format.
#include <gtest/gtest.h>

#include <sstream>

#include "gen/unit_names.h"
#include "gen/features.h"
#include "gen/input_parsers.h"

namespace {

// Both texts come from one rendering, so a test picks the member it checks and ignores the other.
struct rendered_parsers {
  std::string config, string;
};

// Renders both parsers for a description without options, so the texts depend only on the two
// switches and the fixed names. The string parser's option is on in every call.
rendered_parsers render(bool conf_parser, bool no_handle_error) {
  description desc;
  generator_options options;
  options.conf_parser = conf_parser;
  options.string_parser = true;
  options.no_handle_error = no_handle_error;
  // The options must be complete by here, since the features are computed from them and a later
  // change would not reach feat.
  const features feat = compute_features(desc, options);
  // Names other than the usual cmdline_parser show up in the expected pieces, as in cmd_configfile
  // and struct args, so a name hard-coded in the generator would fail the search.
  const generated_names names = program_names("cmd", "args");
  const gen_context ctx{desc, options, feat, names};
  std::ostringstream config, string;
  generate_config_file_parser(config, 0, ctx);
  generate_string_parser(string, 0, ctx);
  return {config.str(), string.str()};
}

bool contains(const std::string &text, const std::string &piece) {
  return text.find(piece) != std::string::npos;
}

TEST(InputParsersTest, ConfigFileParserCarriesItsEntryPointsAndMessages) {
  const std::string text = render(true, false).config;
  // In these pieces \n is a real line end of the generated code, while \\n is the backslash and n
  // inside one of its string literals. The last two literals have no comma between them and form
  // one piece.
  const char *const pieces[] = {
      "#define CONFIG_FILE_LINE_BUFFER_SIZE (CONFIG_FILE_LINE_SIZE+3)\n",
      "#define ADDITIONAL_ERROR \" in configuration file \"\n",
      "_cmd_configfile (const char *filename, int *my_argc)\n",
      "int\ncmd_configfile (const char *filename,\n                           struct args *args_info,\n",
      "int\ncmd_config_file (const char *filename,\n",
      "\"%s: Error opening configuration file '%s'\\n\",\n               CMD_PACKAGE, filename);",
      "\"%s:%s:%d: unterminated string in configuration file\\n\"",
      "\"%s:%s:%d: malformed string in configuration file\\n\"",
      "\"%s:%s:%d: include requires a filename argument.\\n\"",
      "\"%s:%s:%d: Line too long in configuration file\\n\"",
      "\"%s:%s:%d: includes nested too deeply in configuration file\\n\"",
      "\"%s:%s:%d: too many includes in configuration file\\n\"",
      "  free_cmd_list();\n  if (result == EXIT_FAILURE)\n    {\n      cmd_free (args_info);\n"
      "      exit (EXIT_FAILURE);\n    }\n  \n  return result;\n}\n",
  };
  // EXPECT lets the loop go on after a missing piece, and the streamed text tells which one it
  // was.
  for (const char *piece : pieces) EXPECT_TRUE(contains(text, piece)) << piece;
  // Searched without indentation or line end, so the call may not appear anywhere in the text
  // under no_handle_error.
  EXPECT_FALSE(contains(render(true, true).config, "exit (EXIT_FAILURE)"));
}

TEST(InputParsersTest, StringParserCarriesItsEntryPoints) {
  // The configuration-file parser's option is off here, so these entry points must not depend on
  // it.
  const std::string text = render(false, false).string;
  for (const char *piece :
       {"cmd_create_argv(const char *cmdline_, char ***argv_ptr, const char *prog_name)\n",
        "return cmd_string2(cmdline, args_info, prog_name, 0, 1, 1);",
        "cmd_string_ext(const char *cmdline, struct args *args_info, const char *prog_name,\n"})
    EXPECT_TRUE(contains(text, piece)) << piece;
}

}  // namespace
