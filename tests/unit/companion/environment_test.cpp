// What the documentation outputs say of the environment variables that
// options read: the manual page's ENVIRONMENT section (the program's page
// and a command's), the Markdown section, the fact under each option, and
// the JSON member, which an option without a variable leaves out.
#include <gtest/gtest.h>

#include <string>

#include "companion/descriptions.h"
#include "companion/json.h"
#include "companion/man_page.h"
#include "companion/markdown.h"

using namespace companion_fixtures;

namespace {

// The part of `text` from the line `first` up to (not including) the line
// `next`, or to the end when `next` is empty; empty when `first` is absent.
std::string between(const std::string &text, const std::string &first, const std::string &next) {
  const std::size_t from = text.find("\n" + first + "\n");
  if (from == std::string::npos) return std::string();
  const std::size_t to = next.empty() ? std::string::npos : text.find("\n" + next, from + 1);
  return text.substr(from + 1, to == std::string::npos ? std::string::npos : to - from);
}

man_options page_of(const std::string &command, bool include_hidden) {
  man_options options;
  options.date = "2026-01-02";
  options.command = command;
  options.include_hidden = include_hidden;
  return options;
}

TEST(EnvironmentReference, ManualPageListsTheVariablesOfItsOptions) {
  const description desc = environment();
  EXPECT_EQ(between(render_man_page(desc, page_of("", false)), ".SH ENVIRONMENT", ".SH VERSION"),
            ".SH ENVIRONMENT\n"
            "A variable that is set and not empty stands for its option when the command line\n"
            "does not give the option; the command line wins over the environment.\n"
            ".TP\n"
            "\\fBFCP_JOBS\\fR\n"
            "The argument of \\fB\\-\\-jobs\\fR.\n"
            ".TP\n"
            "\\fBFCP_VERBOSE\\fR\n"
            "Sets \\fB\\-\\-verbose\\fR on with 1, yes, on or true, and off with 0, no, off or\n"
            "false.\n"
            ".TP\n"
            "\\fBFCP_EXCLUDE\\fR\n"
            "The argument of \\fB\\-\\-exclude\\fR; commas separate several values.\n");
  // A hidden option's variable is listed with the hidden options.
  EXPECT_NE(render_man_page(desc, page_of("", true))
                .find(".TP\n\\fBFCP_DRY_RUN\\fR\nGives \\fB\\-\\-dry\\-run\\fR with 1, yes, on or "
                      "true; 0, no, off or false leave it\nout.\n"),
            std::string::npos);
  // A command's page lists the command's own variables.
  EXPECT_EQ(between(render_man_page(desc, page_of("sync", false)), ".SH ENVIRONMENT",
                    ".SH SEE ALSO"),
            ".SH ENVIRONMENT\n"
            "A variable that is set and not empty stands for its option when the command line\n"
            "does not give the option; the command line wins over the environment.\n"
            ".TP\n"
            "\\fBFCP_DELETE\\fR\n"
            "Gives \\fB\\-\\-delete\\fR with 1, yes, on or true; 0, no, off or false leave it\n"
            "out.\n");
  // The option's own entry names its variable.
  EXPECT_NE(render_man_page(desc, page_of("", false))
                .find("parallel jobs\n.IP\nEnvironment variable: \\fBFCP_JOBS\\fR.\n"),
            std::string::npos);
  // A page without variables has no such section.
  EXPECT_EQ(render_man_page(sample(), page_of("", true)).find("ENVIRONMENT"), std::string::npos);
}

TEST(EnvironmentReference, MarkdownListsTheVariablesOfEachReference) {
  markdown_options options;
  const std::string text = render_markdown(environment(), options);
  EXPECT_EQ(between(text, "## Environment", "## Version"),
            "## Environment\n\n"
            "A variable that is set and not empty stands for its option when the command line "
            "does not give the option; the command line wins over the environment.\n\n"
            "- `FCP_JOBS`\\\n  The argument of `--jobs`.\n\n"
            "- `FCP_VERBOSE`\\\n"
            "  Sets `--verbose` on with 1, yes, on or true, and off with 0, no, off or false.\n\n"
            "- `FCP_EXCLUDE`\\\n  The argument of `--exclude`; commas separate several values.\n\n");
  EXPECT_NE(text.find("  Default: `off`.\\\n  Environment variable: `FCP_VERBOSE`.\n"),
            std::string::npos);
  EXPECT_NE(text.find("### Environment\n\n"), std::string::npos);
  EXPECT_NE(text.find("- `FCP_DELETE`\\\n  Gives `--delete` with 1, yes, on or true; 0, no, off "
                      "or false leave it out.\n"),
            std::string::npos);
  EXPECT_EQ(render_markdown(sample(), options).find("Environment"), std::string::npos);
}

TEST(EnvironmentReference, JsonGivesTheVariableOfTheOptionsThatReadOne) {
  json_options options;
  options.pretty = false;
  const std::string text = render_json(environment(), options);
  EXPECT_NE(text.find("\"line\":3,\"env\":\"FCP_JOBS\"}"), std::string::npos);
  EXPECT_NE(text.find("\"line\":9,\"env\":\"FCP_DELETE\"}"), std::string::npos);
  EXPECT_NE(text.find("\"line\":7}"), std::string::npos);  // --quiet reads none
}

}  // namespace
