// The list of fixed texts against the code that passes them to the
// catalogue: sources generated for translated descriptions of every kind
// (commands, operands of each count, environment variables, ranges of each
// kind, groups, modes, the configuration-file and string parsers, the
// embedded getopt, detailed errors) are read for the literals they hand
// quillet_translated_format and quillet_translated, and for the formats of
// the help lines they lay out again.  Each, decoded, is a
// text of the list, flagged a format exactly when it is passed as one; each
// format of the list is passed by some source; and no message of those
// sources is printed past the catalogue.
#include "skels/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "gen/generator.h"
#include "gen/name_check.h"
#include "model/finalise.h"
#include "reader/read_description.h"
#include "text/decode.h"

namespace {

// Every kind of message a parser of its own prints: required options and
// groups, dependencies, modes, occurrences, accepted values, numbers and
// their ranges (both bounds, only the lower, only the upper), environment
// variables of switches and of typed options, with and without a short
// name.
const char *const every_message = R"(package "pk"
version "1.0"
gettext "pk"
option "count" c "a count" int min="1" max="9" optional env="PK_COUNT"
option "low" - "a lower bound" long min="0" optional env="PK_LOW"
option "high" H "an upper bound" double max="1.5" optional
option "span" - "both bounds" float min="0" max="1" optional
option "color" - "a color" string values="red","blue" optional
option "name" n "strings" string multiple(1-3) optional
option "many" m "at least two" int multiple(2-) optional
option "few" - "at most two" int multiple(-2) optional
option "same" - "exactly two" int multiple(2) optional
option "quiet" q "a switch" flag off env="PK_QUIET"
option "verbose" - "counted" multiple optional env="PK_VERBOSE"
option "from" f "needs count" int optional dependon="count"
option "must" M "required" string required
defgroup "pick" required
groupoption "ga" - "group a" group="pick"
groupoption "gb" - "group b" group="pick"
defgroup "form"
groupoption "text" - "as text" group="form"
groupoption "json" - "as JSON" group="form"
defmode "read"
defmode "write"
modeoption "ra" r "read a" mode="read" optional
modeoption "wb" - "write b" int mode="write" optional
)";

// A program with commands: a required command, and each command counting
// its operands in another way.
const char *const commands_program = R"(package "vcs"
version "1.0"
gettext ""
option "dry" d "only show" flag off
command "add" "add files"
operands "FILE" "the files" min="1"
option "all" a "every file" flag off
command "rm" "remove files"
operands "FILE" "the files" max="2"
command "mv" "rename"
operands "PATH" "the paths" min="2" max="2"
command "cp" "copy"
operands "PATH" "the paths" min="2" max="4"
)";

// The source quillet writes for `text`, with every tool option that adds
// code when `code` holds, and with errors "detailed" when `detailed` does.
std::string source_of(const std::string &text, bool code, bool detailed) {
  description desc;
  collected_diagnostics sink;
  const std::string read = (detailed ? "errors \"detailed\"\n" : "") + text;
  EXPECT_EQ(read_description(read, std::string("m.qsp"), model_settings(), desc, sink), 0)
      << sink.text();
  EXPECT_EQ(quillet_finalise_model(desc, model_settings(), sink), 0) << sink.text();
  generator_options options;
  options.conf_parser = options.string_parser = options.include_getopt = code;
  if (code && desc.commands.empty() && !desc.operands) options.unamed_opts = std::string("FILES");
  EXPECT_TRUE(check_generation_inputs(desc, options, sink)) << sink.text();
  return CmdlineParserCreator(desc, options).source_text();
}

std::string without_statement(const std::string &text) {
  std::string plain = text;
  const std::size_t at = plain.find("gettext ");
  plain.erase(at, plain.find('\n', at) + 1 - at);
  return plain;
}

// The text of the C literal (or of adjacent literals) that starts at `at`
// in `source`, as written, and where it ends.
std::string literal_at(const std::string &source, std::size_t &at) {
  std::string text;
  while (at < source.size() && source[at] == '"') {
    for (++at; at < source.size() && source[at] != '"'; ++at) {
      if (source[at] == '\\') text += source[at++];
      text += source[at];
    }
    at = source.find_first_not_of(" \t\n", at + 1);
  }
  return text;
}

// The texts a source passes to `call` as literals, decoded.
std::vector<std::string> passed_to(const std::string &source, const std::string &call) {
  std::vector<std::string> texts;
  const std::string opening = call + " (";
  for (std::size_t at = source.find(opening); at != std::string::npos;
       at = source.find(opening, at + 1)) {
    std::size_t quote = at + opening.size();
    if (quote < source.size() && source[quote] == '"')
      texts.push_back(decode_c_escapes(literal_at(source, quote)));
  }
  return texts;
}

// The formats of the help lines' pieces that a source keeps for laying
// lines out again (the pieces {'f', "..."} of its table), decoded.
std::vector<std::string> help_formats(const std::string &source) {
  std::vector<std::string> texts;
  const std::string opening = "{'f', ";
  for (std::size_t at = source.find(opening); at != std::string::npos;
       at = source.find(opening, at + 1)) {
    std::size_t quote = at + opening.size();
    texts.push_back(decode_c_escapes(literal_at(source, quote)));
  }
  return texts;
}

// Whether a format holds a letter besides its conversions.
bool has_words(const std::string &format) {
  for (std::size_t at = 0; at < format.size(); ++at) {
    if (format[at] == '%') {
      at = format.find_first_not_of("-+ #0123456789.*l", at + 1);  // at the conversion
      if (at == std::string::npos) break;
    } else if (std::isalpha(static_cast<unsigned char>(format[at]))) {
      return true;
    }
  }
  return false;
}

// The formats with words that a source prints as they are: a literal right
// after the opening of a printf, or after the stream of an fprintf.
std::vector<std::string> bare_messages(const std::string &source) {
  std::vector<std::string> bare;
  for (const char *opening : {"printf (\"", "printf(\"", "fprintf (stderr, \"",
                              "fprintf(stderr, \"", "fprintf (stdout, \"", "fprintf(stdout, \""}) {
    const std::string open = opening;
    for (std::size_t at = source.find(open); at != std::string::npos;
         at = source.find(open, at + 1)) {
      std::size_t quote = at + open.size() - 1;
      const std::string format = decode_c_escapes(literal_at(source, quote));
      if (has_words(format)) bare.push_back(format);
    }
  }
  return bare;
}

const fixed_message *listed(const std::string &text) {
  for (const fixed_message &message : fixed_messages())
    if (text == message.text) return &message;
  return nullptr;
}

TEST(FixedMessages, AreWhatTheTranslatedSourcesPassToTheCatalogue) {
  struct run {
    const char *what;
    const char *text;
    bool code, detailed;
  };
  const run runs[] = {
      {"every message", every_message, false, false},
      {"every message, every tool option", every_message, true, false},
      {"every message, detailed errors", every_message, true, true},
      {"commands", commands_program, false, false},
      {"commands, every tool option, detailed errors", commands_program, true, true},
  };
  std::map<std::string, bool> passed;  // each text, and whether as a format
  for (const run &r : runs) {
    SCOPED_TRACE(r.what);
    const std::string source = source_of(r.text, r.code, r.detailed);
    for (const bool format : {true, false})
      for (const std::string &text :
           passed_to(source, format ? "quillet_translated_format" : "quillet_translated")) {
        const fixed_message *message = listed(text);
        EXPECT_NE(message, nullptr) << "[" << text << "] is not listed";
        if (message) {
          EXPECT_EQ(message->format, format) << text;
        }
        passed[text] = format;
      }
    for (const std::string &text : help_formats(source)) {
      const fixed_message *message = listed(text);
      EXPECT_NE(message, nullptr) << "[" << text << "] of the help is not listed";
      if (message) {
        EXPECT_TRUE(message->format) << text;
      }
      passed[text] = true;
    }
    for (const std::string &format : bare_messages(source))
      ADD_FAILURE() << "[" << format << "] is printed untranslated";
    // Without the statement nothing is looked up.
    const std::string plain = source_of(without_statement(r.text), r.code, r.detailed);
    EXPECT_EQ(plain.find("quillet_translated"), std::string::npos);
  }
  // The sources hand the catalogue their texts in each of the two ways.
  EXPECT_TRUE(std::count_if(passed.begin(), passed.end(), [](const auto &p) { return p.second; }));
  EXPECT_TRUE(std::count_if(passed.begin(), passed.end(), [](const auto &p) { return !p.second; }));
  for (const fixed_message &message : fixed_messages()) {
    if (message.format) {
      EXPECT_EQ(passed.count(message.text), 1u)
          << "[" << message.text << "] is passed by no generated source";
    }
  }
}

TEST(FixedMessages, EachTextOnceAndFlaggedByItsConversions) {
  const auto &list = fixed_messages();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string text = list[i].text;
    EXPECT_FALSE(text.empty());
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(text, list[j].text) << "listed twice";
    // A text with a conversion is a format; one without, as printf prints
    // it, need not be.
    const bool converts = text.find('%') != std::string::npos;
    EXPECT_EQ(list[i].format, converts) << text;
  }
}

}  // namespace
