/*
 * Pins the JSON that json_string and render_json produce, down to the order of the members.
 * Descriptions are put together with the fixture helpers or taken ready-made, then rendered either
 * compact, as one long line, or with the default options, which indent. Most texts in a
 * description still hold C escapes as separate characters, so they pass two steps on the way to
 * the expected string: the C escapes are decoded, then JSON escapes are put in. A change to a key,
 * its place or its null value has to be made in the expected texts as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/descriptions.h"
#include "companion/json.h"

using namespace companion_fixtures;

namespace {

TEST(JsonString, EscapesAndEncoding) {
  struct row {
    std::string text;
    const char *literal;
  } rows[] = {
      {"plain", "\"plain\""},
      {"q\"b\\s/", "\"q\\\"b\\\\s/\""},
      {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
      {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
      {"caf\xC3\xA9 \xE2\x82\xAC", "\"caf\xC3\xA9 \xE2\x82\xAC\""},
      {"bad\xFF\xC3", "\"bad\\ufffd\\ufffd\""},
  };
  for (const row &r : rows) EXPECT_EQ(json_string(r.text), r.literal) << r.text;
}

TEST(Json, EmptyDescriptionPretty) {
  // Unset texts are written as null and empty lists as [], so no top-level key is left out. No
  // automatic options appear, as finished() is not called on this description.
  EXPECT_EQ(render_json(description(), {}),
            "{\n"
            "  \"format\": \"quillet-description\",\n"
            "  \"format_version\": 1,\n"
            "  \"file\": null,\n"
            "  \"package\": null,\n"
            "  \"version\": null,\n"
            "  \"purpose\": null,\n"
            "  \"description\": null,\n"
            "  \"usage\": null,\n"
            "  \"versiontext\": null,\n"
            "  \"args\": null,\n"
            "  \"groups\": [],\n"
            "  \"modes\": [],\n"
            "  \"options\": []\n"
            "}\n");
}

TEST(Json, EveryFieldOfAnOption) {
  description desc = described_in("x.qsp");
  // The description holds p, backslash, quote, q. Decoding gives p"q, and JSON then writes p\"q.
  // The args text set next skips the decoding, so its backslashes are kept and escaped themselves:
  // \"x\" comes out as \\\"x\\\".
  desc.package = "p\\\"q";
  desc.args = "--show-required=\\\"x\\\"";  // as written: parsed as options, not C
  desc.groups["g"] = Group{"group \\t desc", true};
  desc.modes["m"] = Mode{""};
  // The fourth argument is the line in the description file and comes back as "line":4. The dash
  // of level-x becomes an underscore in "variable":"level_x".
  quillet_option &level = define(desc, "level-x", 'L', 4, ARG_INT, 0, "how \\\"much\\\"");
  level.type_label = "N";
  level.arg_optional = true;
  // Accepted values and the default stay strings as written, even for an int: "0x10" is not turned
  // into 16.
  with_values(level, {"1", "0x10"});
  with_default(level, "1");
  level.group_name = "g";
  // At least two occurrences and no upper limit: "multiple" turns true, "min_occurrences" is 2 and
  // "max_occurrences" is null.
  multiple(level, 2, {});
  in_section(level, "S", std::string("sd"));
  level.depends_on = "other";
  level.hidden = true;
  level.details = "d\\n";
  level.text_before = "tb";
  level.text_after = "ta";
  quillet_option &on = define(desc, "on", 0, 5, ARG_FLAG, 0, "f");
  on.flag_default = true;
  on.mode_name = "m";
  // Puts the automatic help and version ahead of the options defined above; they come out with
  // "automatic":true and a null line.
  finished(desc);
  json_options compact;
  compact.pretty = false;
  const std::string none =
      "\"values\":null,\"default\":null,\"flag_state\":null,\"required\":false,"
      "\"multiple\":false,\"min_occurrences\":null,\"max_occurrences\":null,\"group\":null,"
      "\"mode\":null,\"section\":null,\"section_description\":null,\"depends_on\":null,"
      "\"hidden\":false,\"details\":null,\"text_before\":null,\"text_after\":null,";
  EXPECT_EQ(
      render_json(desc, compact),
      "{\"format\":\"quillet-description\",\"format_version\":1,\"file\":\"x.qsp\","
      "\"package\":\"p\\\"q\",\"version\":null,\"purpose\":null,\"description\":null,"
      "\"usage\":null,\"versiontext\":null,\"args\":\"--show-required=\\\\\\\"x\\\\\\\"\","
      "\"groups\":[{\"name\":\"g\",\"description\":\"group \\t desc\",\"required\":true}],"
      "\"modes\":[{\"name\":\"m\",\"description\":\"\"}],"
      "\"options\":["
      "{\"long_name\":\"help\",\"short_name\":\"h\",\"description\":\"Print help and exit\","
      "\"variable\":\"help\",\"type\":\"none\",\"argument\":\"none\",\"type_label\":null," +
          none +
          "\"automatic\":true,\"line\":null},"
          "{\"long_name\":\"version\",\"short_name\":\"V\",\"description\":\"Print version and "
          "exit\",\"variable\":\"version\",\"type\":\"none\",\"argument\":\"none\","
          "\"type_label\":null," +
          none +
          "\"automatic\":true,\"line\":null},"
          "{\"long_name\":\"level-x\",\"short_name\":\"L\",\"description\":\"how \\\"much\\\"\","
          "\"variable\":\"level_x\",\"type\":\"int\",\"argument\":\"optional\","
          "\"type_label\":\"N\",\"values\":[\"1\",\"0x10\"],\"default\":\"1\","
          "\"flag_state\":null,\"required\":false,\"multiple\":true,\"min_occurrences\":2,"
          "\"max_occurrences\":null,\"group\":\"g\",\"mode\":null,\"section\":\"S\","
          "\"section_description\":\"sd\",\"depends_on\":\"other\",\"hidden\":true,"
          "\"details\":\"d\\n\",\"text_before\":\"tb\",\"text_after\":\"ta\","
          "\"automatic\":false,\"line\":4},"
          "{\"long_name\":\"on\",\"short_name\":null,\"description\":\"f\",\"variable\":\"on\","
          "\"type\":\"flag\",\"argument\":\"none\",\"type_label\":null,\"values\":null,"
          "\"default\":null,\"flag_state\":\"on\",\"required\":false,\"multiple\":false,"
          "\"min_occurrences\":null,\"max_occurrences\":null,\"group\":null,\"mode\":\"m\","
          "\"section\":null,\"section_description\":null,\"depends_on\":null,\"hidden\":false,"
          "\"details\":null,\"text_before\":null,\"text_after\":null,\"automatic\":false,"
          "\"line\":5}]}\n");
}

// Only an option with a range has the range's members, after the
// occurrences: a description without ranges gives the document it gave.
TEST(Json, RangeMembersStandInAnOptionWithARange) {
  description desc = described_in("x.qsp");
  // Bounds are written as text, so 0x1 is not rewritten as 1, and the open upper end is null
  // rather than missing.
  with_range(define(desc, "jobs", 'j', 3, ARG_INT), "0x1", {});
  define(desc, "name", 'n', 4, ARG_STRING);
  json_options compact;
  compact.pretty = false;
  const std::string out = render_json(desc, compact);
  EXPECT_NE(out.find("\"max_occurrences\":null,\"min_value\":\"0x1\",\"max_value\":null,"
                     "\"group\":null,"),
            std::string::npos);
  // The first and last positions agree when the key occurs once, so the option without a range
  // does not have it. The check above rules out the case of no occurrence, where both calls would
  // return npos.
  EXPECT_EQ(out.find("min_value"), out.rfind("min_value"));
}

TEST(Json, PrettyNesting) {
  const std::string out = render_json(sample(), {});
  EXPECT_NE(out.find("  \"options\": [\n    {\n      \"long_name\": \"help\",\n"),
            std::string::npos);
  EXPECT_NE(out.find("      \"values\": [\n        \"plain\",\n        \"json\"\n      ],\n"),
            std::string::npos);
  // The closing lines take 6, 4 and 2 characters with their newlines, hence the 12.
  EXPECT_EQ(out.substr(out.size() - 12), "    }\n  ]\n}\n");
}

TEST(Json, TextsAreDecodedButNotCut) {
  const std::string out = render_json(hostile(), {});
  EXPECT_NE(out.find("\"version\": \"0.1-\\\"beta\\\"\""), std::string::npos);
  // The word after the replaced byte is still there: a bad byte does not end the text.
  EXPECT_NE(out.find("caf\xC3\xA9 \\ufffd end"), std::string::npos);
  EXPECT_NE(out.find("\"type_label\": \"\\\"ARG\\\"\""), std::string::npos);
}

// A document with commands is of version 2: after the program's members,
// whether a command is required, then each command with its help text (C
// escapes decoded), its texts, groups, modes and its own options.
TEST(Json, Commands) {
  description desc = described_in("c.qsp");
  // The document states the opposite sense, so true here becomes "command_required":false.
  desc.command_optional = true;
  add_command(
      desc, "a-b", "say \\\"hi\\\"", 2,
      [](description &command) {
        command.purpose = "p\\tq";
        command.usage = "u";
        command.description_text = "d";
        command.groups["g"] = Group{"", false};
        command.modes["m"] = Mode{"md"};
        define(command, "x", 0, 4, ARG_NO, 0, "an x");
      },
      {false, false});
  // A command that sets nothing still has the same keys as the one above; its help is an empty
  // string, while its unset texts are null.
  add_command(desc, "c", "", 5, [](description &) {}, {false, false});
  json_options compact;
  compact.pretty = false;
  EXPECT_EQ(render_json(desc, compact),
            "{\"format\":\"quillet-description\",\"format_version\":2,\"file\":\"c.qsp\","
            "\"package\":null,\"version\":null,\"purpose\":null,\"description\":null,"
            "\"usage\":null,\"versiontext\":null,\"args\":null,"
            "\"groups\":[],\"modes\":[],\"options\":[],\"command_required\":false,"
            "\"commands\":["
            "{\"command\":\"a-b\",\"help\":\"say \\\"hi\\\"\",\"purpose\":\"p\\tq\","
            "\"description\":\"d\",\"usage\":\"u\","
            "\"groups\":[{\"name\":\"g\",\"description\":\"\",\"required\":false}],"
            "\"modes\":[{\"name\":\"m\",\"description\":\"md\"}],"
            "\"options\":[{\"long_name\":\"x\",\"short_name\":null,\"description\":\"an x\","
            "\"variable\":\"x\",\"type\":\"none\",\"argument\":\"none\",\"type_label\":null,"
            "\"values\":null,\"default\":null,\"flag_state\":null,\"required\":false,"
            "\"multiple\":false,\"min_occurrences\":null,\"max_occurrences\":null,"
            "\"group\":null,\"mode\":null,\"section\":null,\"section_description\":null,"
            "\"depends_on\":null,\"hidden\":false,\"details\":null,\"text_before\":null,"
            "\"text_after\":null,\"automatic\":false,\"line\":4}]},"
            "{\"command\":\"c\",\"help\":\"\",\"purpose\":null,\"description\":null,"
            "\"usage\":null,\"groups\":[],\"modes\":[],\"options\":[]}]}\n");
}

// Tools find the command names with a pattern on "command": "<name>" in the
// indented document; no text, however it is written, matches it.
TEST(Json, CommandNamesMatchOnePattern) {
  for (description (*fixture)() : {vcs, command_elements}) {
    description desc = fixture();
    // JSON puts a backslash before each quote inside a text, so the word command is followed by \"
    // here and the pattern, which wants a bare quote, does not match. The option description set
    // next holds its quotes as C escapes and ends up in the same form. It needs a first command
    // with at least one option.
    desc.purpose = "\"command\": \"purpose\"";
    desc.commands[0].desc.options.back()->description = "\\\"command\\\": \\\"option\\\"";
    const std::string out = render_json(desc, {});
    std::vector<std::string> found;
    // The blank after the colon exists in the indented form only; the compact form writes none, so
    // this pattern would find nothing there.
    const std::string key = "\"command\": \"";
    for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + 1)) {
      const std::size_t start = at + key.size();
      found.push_back(out.substr(start, out.find('"', start) - start));
    }
    std::vector<std::string> names;
    for (const command_entry &command : desc.commands) names.push_back(command.name);
    EXPECT_EQ(found, names);
    EXPECT_NE(out.find("\n  \"command_required\": " +
                       std::string(desc.command_optional ? "false" : "true") +
                       ",\n  \"commands\": [\n    {\n      \"command\": \"" + names[0] +
                       "\",\n      \"help\": "),
              std::string::npos)
        << out;
  }
}

}  // namespace
