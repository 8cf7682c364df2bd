// Reading whole descriptions into description objects: each reading starts
// from a fresh object, objects are independent of each other, and a moved
// description keeps the file name its records report.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "gen/generator.h"
#include "model/finalise.h"
#include "reader/read_description.h"

namespace {

const char *const first_text =
    "package \"first\" version \"1\"\n"
    "option \"alpha\" a \"the alpha\" string optional\n";
const char *const second_text =
    "package \"second\" version \"2\"\n"
    "defgroup \"g\"\n"
    "groupoption \"beta\" b \"the beta\" group=\"g\"\n"
    "text \"after\"\n";

// Reads and finalises `text` with the default settings.
void read_finished(const std::string &text, description &desc) {
  collected_diagnostics sink;
  ASSERT_EQ(read_description(text, std::nullopt, model_settings(), desc, sink), 0)
      << sink.text();
  ASSERT_EQ(quillet_finalise_model(desc, model_settings(), sink), 0) << sink.text();
}

std::string header_of(const description &desc) {
  return CmdlineParserCreator(desc, generator_options()).header_text();
}

TEST(ReadDescription, TwoDescriptionsLiveSideBySide) {
  description first, second;
  read_finished(first_text, first);
  read_finished(second_text, second);
  description first_alone;
  read_finished(first_text, first_alone);

  EXPECT_EQ(first.package, "first");
  EXPECT_EQ(second.package, "second");
  EXPECT_TRUE(first.groups.empty());
  EXPECT_EQ(second.groups.count("g"), 1u);
  EXPECT_EQ(second.options.back()->text_after, "after");  // attached by finalisation
  EXPECT_EQ(first.defined_options, 1u);
  EXPECT_EQ(second.defined_options, 1u);

  const std::string first_header = header_of(first);
  const std::string second_header = header_of(second);
  EXPECT_NE(first_header.find("alpha_arg"), std::string::npos);
  EXPECT_EQ(first_header.find("beta"), std::string::npos);
  EXPECT_NE(second_header.find("beta_given"), std::string::npos);
  EXPECT_NE(second_header.find("g_group_counter"), std::string::npos);
  EXPECT_EQ(second_header.find("alpha"), std::string::npos);
  // Reading the second left the first as it was.
  EXPECT_EQ(first_header, header_of(first_alone));
}

TEST(ReadDescription, EachReadingStartsFromAFreshDescription) {
  description desc;
  collected_diagnostics sink;
  ASSERT_EQ(read_description(first_text, std::string("a.qsp"), model_settings(), desc, sink), 0);
  ASSERT_EQ(read_description("version \"3\"", std::nullopt, model_settings(), desc, sink), 0);
  EXPECT_FALSE(desc.package);
  EXPECT_EQ(desc.version, "3");
  EXPECT_TRUE(desc.options.empty());
  EXPECT_EQ(desc.input_name, nullptr);
  EXPECT_EQ(desc.defined_options, 0u);
  // The option names of the first reading are forgotten too.
  ASSERT_EQ(read_description(first_text, std::nullopt, model_settings(), desc, sink), 0)
      << sink.text();
  EXPECT_EQ(sink.text(), "");
}

TEST(ReadDescription, MovedDescriptionKeepsTheFileNameOfItsRecords) {
  description moved;
  collected_diagnostics sink;
  {
    description read;
    ASSERT_EQ(read_description("option \"a\" a \"d\" dependon=\"none\" optional",
                               std::string("in.qsp"), model_settings(), read, sink),
              0);
    moved = std::move(read);
  }
  EXPECT_EQ(quillet_finalise_model(moved, model_settings(), sink), 1);
  EXPECT_EQ(sink.text(), "in.qsp:1: option depends on undefined option\n");
}

TEST(ReadDescription, SettingsReachTheOptionChecks) {
  const std::string text = "option \"help\" h \"mine\" optional";
  description desc;
  collected_diagnostics sink;
  EXPECT_EQ(read_description(text, std::nullopt, model_settings(), desc, sink), 1);
  EXPECT_EQ(sink.text(),
            "quillet:1: if you want to redefine --help, please use option --no-help\n");
  model_settings settings;
  settings.no_help = true;
  sink.clear();
  EXPECT_EQ(read_description(text, std::nullopt, settings, desc, sink), 0);
  EXPECT_EQ(sink.text(), "");
  EXPECT_EQ(desc.options.size(), 1u);
}

}  // namespace

namespace {

// A file saved on Windows reads as the same file saved with line feeds:
// strings that span lines and backslash line joins alike.
TEST(ReadDescription, CarriageReturnLineFeedEndsALine) {
  const std::string unix_text =
      "package \"p\"\npurpose \"two\nlines \\\njoined\"\noption \"a\" a \"d\" flag off\n";
  std::string windows_text;
  for (char c : unix_text) {
    if (c == '\n') windows_text += '\r';
    windows_text += c;
  }
  description from_unix, from_windows;
  read_finished(unix_text, from_unix);
  read_finished(windows_text, from_windows);
  EXPECT_EQ(from_windows.purpose, "two\nlines joined");
  EXPECT_EQ(from_windows.purpose, from_unix.purpose);
  EXPECT_EQ(from_windows.options.back()->def_line, from_unix.options.back()->def_line);
  // A carriage return that ends no line stays in the text.
  description lone;
  read_finished("package \"a\rb\"\n", lone);
  EXPECT_EQ(lone.package, "a\rb");
}

}  // namespace
