/*
 * Checks how a description of options becomes the parts of a reference page: cleaned texts, the
 * synopsis, the ordered entries with their blocks, the fact lines and the option tags. The
 * descriptions come from shared fixtures such as every_element() or are built on the spot with
 * define(). Small helpers flatten the structured results to plain strings, so that an expectation
 * reads like the page. Expected positions and orders therefore depend on the order of options in
 * the fixtures, and a change there shows up in several tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/descriptions.h"
#include "companion/reference.h"

using namespace companion_fixtures;

namespace {

// The entries as one compact line each: "S:name", "G:name", "M:name", "E"
// (the end of a group or mode block), "T:text" or "O:long".
std::vector<std::string> outline(const description &desc, bool include_hidden) {
  reference_options options;
  options.include_hidden = include_hidden;
  std::vector<std::string> out;
  // Each kind fills different fields: headings use name, a text uses free_text, and an option is
  // reached through item. An end entry is written as a bare "E", so the outline shows where a
  // block closes but not which one.
  for (const reference_entry &entry : build_entries(desc, options)) switch (entry.kind) {
      case reference_entry::section: out.push_back("S:" + entry.name); break;
      case reference_entry::group: out.push_back("G:" + entry.name); break;
      case reference_entry::mode: out.push_back("M:" + entry.name); break;
      case reference_entry::end: out.push_back("E"); break;
      case reference_entry::text: out.push_back("T:" + entry.free_text); break;
      // Both item and its long_name are dereferenced without a test, so a description passed to
      // outline() must give a long name to each option it shows.
      case reference_entry::option: out.push_back("O:" + *entry.item->long_name); break;
    }
  return out;
}

// Joins the texts of the pieces, so a comparison made through it covers the wording and not how
// the line is divided into spans.
std::string plain(const span_line &line) {
  std::string out;
  for (const span &piece : line) out += piece.text;
  return out;
}

// An option without facts and a name that no option has both give an empty list. A test that
// expects no facts must therefore use a name that is in the description.
std::vector<std::string> facts_of(const description &desc, const std::string &long_name) {
  std::vector<std::string> out;
  for (const auto &option : desc.options)
    if (*option->long_name == long_name)
      for (const span_line &fact : option_facts(desc, *option)) out.push_back(plain(fact));
  return out;
}

TEST(ReferenceText, EscapesAreDecodedAndTextsCleaned) {
  // The text passed in is a\"b\\n\101. The doubled backslash becomes a single one and the n after
  // it stays a letter, so no line feed arises; octal 101 is 65, the letter A.
  EXPECT_EQ(shown_text("a\\\"b\\\\n\\101"), "a\"b\\nA");
  // A decoded NUL ends the text, as it would end a C string.
  EXPECT_EQ(shown_text("cut\\0here"), "cut");
  // White space becomes a blank whether it is written as an escape (\t) or is a real line feed,
  // while the decoded bell is dropped without leaving a blank.
  EXPECT_EQ(inline_text("a\\tb\nc\\a"), "a b c");
  EXPECT_EQ(one_line("  two\n  lines \\t "), "two lines");
}

// Blank lines separate paragraphs, and several in a row count as one. Within a paragraph an
// indented line starts a new output line, and an unindented one is joined to the line before it,
// even to an indented one: "  item b" and "after" give "  item b after".
TEST(ReferenceText, ParagraphsFlowAndKeepIndentedLines) {
  // Tabs, raw or escaped, are widened to the next multiple of eight columns: "x" is followed by
  // seven blanks and "tab" by five. A tab at the end of a line disappears.
  struct row {
    const char *written;
    // The outer list holds paragraphs and the inner ones their lines, so {{"first"}, {"second"}}
    // is two paragraphs of one line each.
    text_paragraphs expected;
  } rows[] = {
      {"", {}},
      {"\n\n  \n", {}},
      {"one\ntwo", {{"one two"}}},
      {"\nfirst\n\n\nsecond  \n", {{"first"}, {"second"}}},
      {"intro:\n  item a\n  item b\nafter", {{"intro:", "  item a", "  item b after"}}},
      {"a\r\nb\rc", {{"a b c"}}},
      {"x\\ty\\t", {{"x       y"}}},
      {"tab\tin\001line", {{"tab     inline"}}},
  };
  for (const row &r : rows) EXPECT_EQ(paragraphs_of(r.written), r.expected) << r.written;
  // Unlike paragraphs_of, text_lines keeps the empty line and joins nothing. Leading blanks stay
  // and trailing ones go.
  EXPECT_EQ(text_lines("a\n\n  b "), (std::vector<std::string>{"a", "", "  b"}));
}

// As an example of a valid row, E2 82 AC carries the bits 2, 02 and 2C, which make 0x2000 + 0x80 +
// 0x2C = 0x20AC.
TEST(ReferenceText, Utf8IsReadOneCharacterAtATime) {
  struct row {
    std::string text;
    bool valid;
    unsigned code_point;
    std::size_t length;
  } rows[] = {
      {"A", true, 0x41, 1},
      {"\xC3\xA9", true, 0xE9, 2},
      {"\xE2\x82\xAC", true, 0x20AC, 3},
      {"\xF0\x9F\x98\x80", true, 0x1F600, 4},
      {"\xFF", false, 0, 1},
      {"\xC0\xAF", false, 0, 1},          // overlong
      {"\xED\xA0\x80", false, 0, 1},      // surrogate
      {"\xF4\x90\x80\x80", false, 0, 1},  // above U+10FFFF
      {"\xE2\x82", false, 0, 1},          // cut short
  };
  for (const row &r : rows) {
    std::size_t at = 0;
    unsigned code_point = 0;
    EXPECT_EQ(next_utf8(r.text, at, code_point), r.valid) << r.text;
    // An invalid sequence moves the position by one byte however long it is, so ED A0 80 leaves it
    // at 1. A loop over the text thus always advances and tries again at the very next byte.
    EXPECT_EQ(at, r.length) << r.text;
    // For invalid input the test leaves open what code_point holds, so callers should look at the
    // result first.
    if (r.valid) {
      EXPECT_EQ(code_point, r.code_point) << r.text;
    }
  }
}

TEST(ReferenceSynopsis, RequiredFirstModesOnLinesOfTheirOwnHiddenLeftOut) {
  description desc = every_element();
  reference_options options;
  options.operands = "FILES";
  const synopsis built = build_synopsis(desc, options);
  EXPECT_EQ(built.program, "tar-lite");
  EXPECT_TRUE(built.explicit_lines.empty());
  EXPECT_EQ(built.operands, "FILES");
  // The options of no mode share the first line, then come the lines of the modes create and
  // extract.
  ASSERT_EQ(built.lines.size(), 3u);
  std::vector<std::string> first;
  for (const usage_item &item : built.lines[0]) first.push_back(item.long_name);
  // --file is the fifth option of the description but leads here because it is mandatory. The
  // others keep their order, members of groups included, and the hidden --trace is absent.
  EXPECT_EQ(first, (std::vector<std::string>{"--file", "--help", "--detailed-help", "--full-help",
                                             "--version", "--verbose", "--gzip", "--level",
                                             "--to"}));
  EXPECT_FALSE(built.lines[0][0].optional);
  EXPECT_EQ(built.lines[0][0].argument, "ARCHIVE");
  const usage_item &level = built.lines[0][7];
  EXPECT_EQ(level.short_name, "-L");
  EXPECT_TRUE(level.argument_optional);
  EXPECT_EQ(built.lines[1].size(), 2u);  // mode create: --add, --exclude
  EXPECT_EQ(built.lines[2][0].long_name, "--member");

  // A mode without options gets no line, and neither does one whose options are all hidden. The
  // count thus falls from 3 to 2: the options of no mode, and create.
  desc.modes["empty"] = Mode{""};
  desc.options.back()->hidden = true;  // --member, the only option of mode extract
  EXPECT_EQ(build_synopsis(desc, options).lines.size(), 2u);
}

TEST(ReferenceSynopsis, UsageTextReplacesTheBuiltLines) {
  description desc = tool();
  // The usage is split at its line feeds. The empty line in the middle is dropped, but the indent
  // before "or:" is kept.
  desc.usage = "quillet [OPTIONS]...\n\n  or: quillet --help";
  const synopsis built = build_synopsis(desc, {});
  EXPECT_EQ(built.explicit_lines,
            (std::vector<std::string>{"quillet [OPTIONS]...", "  or: quillet --help"}));
  EXPECT_TRUE(built.lines.empty());
}

// The package name wins, then the input file's name without directory and extension, then the
// fixed word "program".
TEST(ReferenceSynopsis, ProgramNameFallsBackOnTheFileName) {
  description desc;
  EXPECT_EQ(program_name(desc), "program");
  desc.input_name = std::make_shared<const std::string>("dir/my-tool.qsp");
  EXPECT_EQ(program_name(desc), "my-tool");
  // input_name is still set here, so this also shows that the package takes precedence. The
  // written \n is decoded and folded to a blank, and the outer blanks are trimmed.
  desc.package = " two\\nwords ";
  EXPECT_EQ(program_name(desc), "two words");
}

TEST(ReferenceEntries, HeadingsAndTextsInListOrder) {
  const description desc = every_element();
  // Hidden options are included, hence O:trace. Blocks do not nest: the E of compression comes
  // before G:target, and the block of target is closed before the heading of the next section.
  EXPECT_EQ(outline(desc, true),
            (std::vector<std::string>{
                "O:help", "O:detailed-help", "O:full-help", "O:version", "S:Common", "O:file",
                "O:verbose", "O:trace", "T:Tracing is for developers.", "S:Packing",
                "G:compression", "O:gzip", "O:level", "E", "G:target", "O:to", "E", "S:Modes",
                "M:create", "O:add", "O:exclude", "E", "M:extract",
                "T:Members are named as stored.", "O:member", "E"}));
}

TEST(ReferenceEntries, HiddenOptionsKeepTheirTextsAndSection) {
  description desc;
  quillet_option &shown = define(desc, "shown", 's', 1);
  in_section(shown, "A");
  quillet_option &secret = define(desc, "secret", 0, 2);
  secret.hidden = true;
  in_section(secret, "B");
  // This text is shown even while its option is hidden, and it brings the heading of section B
  // with it.
  secret.text_before = "before";
  secret.text_after = "\n\n";  // shows nothing: no entry
  quillet_option &ghost = define(desc, "ghost", 0, 3);
  // A hidden option without any text leaves nothing to show, so neither section C nor group g gets
  // a heading until hidden options are included.
  ghost.hidden = true;
  ghost.group_name = "g";
  in_section(ghost, "C");
  desc.groups["g"] = Group{"", false};
  EXPECT_EQ(outline(desc, false), (std::vector<std::string>{"S:A", "O:shown", "S:B", "T:before"}));
  EXPECT_EQ(outline(desc, true),
            (std::vector<std::string>{"S:A", "O:shown", "S:B", "T:before", "O:secret", "S:C", "G:g",
                                      "O:ghost", "E"}));
}

// A block holds its members only: whatever else is shown closes it, and a
// later member opens it again.  Options named by a letter and their
// membership: g1 and g2 are groups, m a mode; "*" marks a hidden option,
// "+" one with a free text before it.
TEST(ReferenceEntries, BlocksHoldTheirMembersOnly) {
  struct row {
    std::vector<std::pair<const char *, const char *>> options;  // name, membership
    std::vector<std::string> expected;
  };
  const std::vector<row> rows = {
      {{{"a", "g1"}, {"b", ""}, {"c", "g1"}},
       {"G:g1", "O:a", "E", "O:b", "G:g1", "O:c", "E"}},
      {{{"a", "m"}, {"b", ""}, {"c", "m"}}, {"M:m", "O:a", "E", "O:b", "M:m", "O:c", "E"}},
      {{{"a", "g1"}, {"b", "g2"}, {"c", "m"}, {"d", "g1"}},
       {"G:g1", "O:a", "E", "G:g2", "O:b", "E", "M:m", "O:c", "E", "G:g1", "O:d", "E"}},
      // Hidden non-members: not shown, nothing closes; their text closes.
      {{{"a", "g1"}, {"*b", ""}, {"c", "g1"}}, {"G:g1", "O:a", "O:c", "E"}},
      {{{"a", "g1"}, {"*+b", ""}, {"c", "g1"}},
       {"G:g1", "O:a", "E", "T:about b", "G:g1", "O:c", "E"}},
      // A hidden member's text stays in its open block and opens none.
      {{{"a", "g1"}, {"*+b", "g1"}, {"c", "g1"}}, {"G:g1", "O:a", "T:about b", "O:c", "E"}},
      {{{"a", ""}, {"*+b", "g1"}, {"c", "g1"}}, {"O:a", "T:about b", "G:g1", "O:c", "E"}},
      // A member's own text stands inside its block.
      {{{"a", "g1"}, {"+b", "g1"}}, {"G:g1", "O:a", "T:about b", "O:b", "E"}},
  };
  for (const row &r : rows) {
    description desc;
    // Both groups and the mode are defined for every row, used or not; one without members adds no
    // entry.
    desc.groups["g1"] = Group{"", false};
    desc.groups["g2"] = Group{"", false};
    desc.modes["m"] = Mode{""};
    int line = 1;
    for (const auto &entry : r.options) {
      std::string name = entry.first;
      // The marks are taken off in this order, so a hidden option with a text has to be written
      // "*+b". With "+*b" the star would stay in the name and the option would be shown.
      const bool hidden = name[0] == '*';
      if (hidden) name.erase(0, 1);
      const bool text = name[0] == '+';
      if (text) name.erase(0, 1);
      quillet_option &option = define(desc, name, 0, line++);
      option.hidden = hidden;
      if (text) option.text_before = "about " + name;
      const std::string member = entry.second;
      if (member == "m")
        option.mode_name = member;
      else if (!member.empty())
        option.group_name = member;
    }
    EXPECT_EQ(outline(desc, false), r.expected) << r.expected.size();
  }

  // The text after the last option closes the block before it.
  description tail;
  tail.groups["g"] = Group{"", false};
  define(tail, "a", 0, 1).group_name = "g";
  // This text belongs to the description and not to an option, so it comes out after the last
  // option has been handled.
  tail.pending_text = "the end";
  EXPECT_EQ(outline(tail, false), (std::vector<std::string>{"G:g", "O:a", "E", "T:the end"}));
}

TEST(ReferenceEntries, GroupAndModeRules) {
  const description desc = every_element();
  std::vector<std::string> rules;
  // Only the heading entries of groups and modes carry a rule in this fixture. Prefixing the
  // entry's name ties each rule to its block.
  for (const reference_entry &entry : build_entries(desc, {}))
    for (const span_line &rule : entry.rule) rules.push_back(entry.name + ": " + plain(rule));
  EXPECT_EQ(rules, (std::vector<std::string>{
                       "compression: At most one of these options may be given.",
                       "target: Exactly one of these options must be given.",
                       "create: Options of different modes cannot be used together.",
                       "extract: Options of different modes cannot be used together."}));

  // With a single mode there is no other mode to mix it with, so its heading has no rule.
  description one_mode;
  quillet_option &only = define(one_mode, "only", 0, 1);
  only.mode_name = "m";
  one_mode.modes["m"] = Mode{"alone"};
  const auto entries = build_entries(one_mode, {});
  // The three are the mode's heading, its option and the end of the block.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].description, "alone");
  EXPECT_TRUE(entries[0].rule.empty());
}

TEST(ReferenceFacts, EachPropertyGivesItsLine) {
  const description tar = every_element();
  EXPECT_EQ(facts_of(tar, "file"), (std::vector<std::string>{"Mandatory."}));
  EXPECT_EQ(facts_of(tar, "verbose"),
            (std::vector<std::string>{"May be given more than once; when given, at most 3 times."}));
  EXPECT_EQ(facts_of(tar, "level"), (std::vector<std::string>{"Default: 6."}));
  // A required option that belongs to a mode is mandatory only when that mode is used, and its
  // line says so.
  EXPECT_EQ(facts_of(tar, "add"),
            (std::vector<std::string>{"Mandatory when mode create is used.",
                                      "May be given more than once; when given, at least 1 time."}));
  // The wording follows the bounds: one bound gives "at least" or "at most", two different ones
  // give "2 to 4", and two equal ones give "exactly 2".
  EXPECT_EQ(facts_of(tar, "exclude"),
            (std::vector<std::string>{"May be given more than once; when given, 2 to 4 times.",
                                      "Requires --add (-a)."}));
  EXPECT_EQ(facts_of(tar, "member"),
            (std::vector<std::string>{"May be given more than once; when given, exactly 2 times.",
                                      "Requires --file (-f)."}));
  EXPECT_TRUE(facts_of(tar, "help").empty());

  const description words = sample();
  EXPECT_EQ(facts_of(words, "lines"), (std::vector<std::string>{"Default: off."}));
  EXPECT_EQ(facts_of(words, "format"),
            (std::vector<std::string>{"Accepted values: plain, json.", "Default: plain."}));

  const description odd = hostile();
  // An empty value and one with blanks at its ends are put in quotes, since a reader could not
  // make them out otherwise.
  EXPECT_EQ(facts_of(odd, "choice"),
            (std::vector<std::string>{"Accepted values: a,b, `x`, *, \"\", \" pad \".",
                                      "Mandatory."}));
  EXPECT_EQ(facts_of(odd, "dot-opt"), (std::vector<std::string>{"Default: -\\x."}));

  // The range stands after the accepted values, before the default.
  description ranged;
  // The with_ helpers return the option they are given, so the calls nest around define(). The
  // bound "0x40" is shown as written, not converted to 64.
  with_default(with_values(with_range(define(ranged, "jobs", 'j', 1, ARG_INT), "1", "0x40"),
                           {"1", "8"}),
               "8");
  // An empty bound leaves that side open, which turns the wording into "at least" here and "at
  // most" for the next option.
  with_range(define(ranged, "low", 0, 2, ARG_DOUBLE), "-1.5", {});
  with_range(define(ranged, "high", 0, 3, ARG_SHORT), {}, "9");
  EXPECT_EQ(facts_of(ranged, "jobs"),
            (std::vector<std::string>{"Accepted values: 1, 8.", "Range: 1 to 0x40.",
                                      "Default: 8."}));
  EXPECT_EQ(facts_of(ranged, "low"), (std::vector<std::string>{"Range: at least -1.5."}));
  EXPECT_EQ(facts_of(ranged, "high"), (std::vector<std::string>{"Range: at most 9."}));

  description plain_multiple;
  // Without bounds the sentence stops after its first half.
  define(plain_multiple, "many", 0, 1, ARG_STRING, 0, "d").multiple = true;
  EXPECT_EQ(facts_of(plain_multiple, "many"),
            (std::vector<std::string>{"May be given more than once."}));
}

TEST(ReferenceTag, ShortLongAndArgument) {
  const description tar = every_element();
  std::vector<std::string> tags;
  // The indexes below count all the options in the description, the hidden --trace included, so
  // --file is 4, --level 8 and --exclude 11.
  for (const auto &option : tar.options) tags.push_back(plain(option_tag(*option)));
  EXPECT_EQ(tags[0], "-h, --help");
  EXPECT_EQ(tags[4], "-f, --file=ARCHIVE");
  // The brackets enclose the equals sign as well, because the argument is optional and would be
  // given as --level=INT.
  EXPECT_EQ(tags[8], "-L, --level[=INT]");
  EXPECT_EQ(tags[11], "--exclude=STRING");
}

}  // namespace
