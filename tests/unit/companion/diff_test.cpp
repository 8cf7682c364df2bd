/*
 * Compares pairs of option descriptions and checks both the wording of every reported change and
 * whether the change counts as breaking. A table drives most of the checks: a row fills an old and
 * a new description, both are finished, and the lines made from the report must equal the row's
 * list. A random test then compares the reported abbreviation clashes with a slow but simple model
 * of them. The last two tests go through the writer, checking its full text and its returned
 * verdict. In all of them the options are defined first, then finished is called, and only then
 * are the descriptions compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "option_records.h"
#include "companion/diff.h"

namespace {

using lines_t = std::vector<std::string>;

// Turns a report into text in the report's own order. Nothing is sorted here, so a table row also
// pins the order of the changes, not just their presence.
lines_t diff_lines(const description &old_desc, const description &new_desc) {
  lines_t lines;
  for (const diff_change &change : diff_descriptions(old_desc, new_desc).changes)
    lines.push_back(diff_line(change));
  return lines;
}

// Each row builds the old description (`now` false) and the new one (`now`
// true) with the same function; both also hold the automatic options.
struct diff_case {
  // Becomes the last part of the generated test's name, so it must be unique in the table and use
  // only characters that GoogleTest accepts there.
  const char *name;
  // Called twice on separate descriptions, so a row that ignores `now` describes two equal sides.
  std::function<void(description &, bool now)> build;
  // The complete report in order, breaking changes before compatible ones. An empty list means
  // that nothing may be reported.
  lines_t expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// diff_case. Without it a failing row would be shown as raw bytes.
void PrintTo(const diff_case &row, std::ostream *out) { *out << row.name; }

// Holds no state of its own and only gives the test body access to the current row through
// GetParam.
class DiffChanges : public testing::TestWithParam<diff_case> {};

TEST_P(DiffChanges, AreReportedExactly) {
  description old_desc = described_in("old.qsp"), new_desc = described_in("new.qsp");
  GetParam().build(old_desc, false);
  GetParam().build(new_desc, true);
  // The result is dropped because the call works on the description passed in. It has to follow
  // build, which supplies the row's own options.
  finished(old_desc);
  finished(new_desc);
  const diff_report report = diff_descriptions(old_desc, new_desc);
  EXPECT_EQ(diff_lines(old_desc, new_desc), GetParam().expected);
  // The first line is enough to tell the verdict, because breaking changes lead the list. The
  // empty check must come first, since front() on an empty vector is undefined. The 9 is the
  // length of "breaking " with its space.
  const bool breaking = !GetParam().expected.empty() &&
                        GetParam().expected.front().compare(0, 9, "breaking ") == 0;
  EXPECT_EQ(report.breaks(), breaking);
}

// Defines a flag without a short name, with state 0 for off and 1 for on. It returns the stored
// option, so a row can still alter it, as those that replace arg_type do.
quillet_option &flag(description &b, const std::string &name, int line, int state) {
  quillet_option &option = define(b, name, 0, line, ARG_FLAG);
  option.flag_default = state;
  return option;
}

// An expected line holds the verdict, the old position, the new position and the message. A dash
// replaces the line number on a side where the item has none: an added option has no old line, and
// groups, modes and automatic options have no line on either side.
const diff_case diff_cases[] = {
    {"NothingChanged",
     [](description &b, bool) {
       // Values, a default, repetition and a flag state are all present but equal on both sides,
       // so a comparison that misreads one of them would show up as an unexpected line.
       quillet_option &level = define(b, "level", 'l', 3, ARG_INT);
       with_values(level, {"1", "2"});
       with_default(level, "1");
       multiple(define(b, "item", 0, 4, ARG_STRING), 1, {});  // the same as no bounds
       flag(b, "fast", 5, 1);
     },
     {}},
    {"MovedToAnotherLine",
     [](description &b, bool now) { define(b, "level", 'l', now ? 9 : 3, ARG_INT); }, {}},
    {"OptionRemoved",
     [](description &b, bool now) {
       // Defined on the old side only, so the new position has a dash.
       if (!now) define(b, "size", 's', 3, ARG_INT);
     },
     {"breaking old.qsp:3 new.qsp:-: option '--size' was removed"}},
    {"OptionAdded",
     [](description &b, bool now) {
       if (now) define(b, "size", 's', 4, ARG_INT);
     },
     {"compatible old.qsp:- new.qsp:4: option '--size' was added"}},
    {"RequiredOptionAdded",
     [](description &b, bool now) {
       // The last argument makes the option required. That turns an addition into a breaking
       // change, because command lines written for the old description do not give it.
       if (now) define(b, "size", 's', 4, ARG_INT, 1);
     },
     {"breaking old.qsp:- new.qsp:4: required option '--size' was added"}},
    {"AddedOptionTakesAnAbbreviation",
     [](description &b, bool now) {
       // Only the longest lost abbreviation is named. "output" and "outline" share "out", so "--o"
       // and "--ou" are lost as well but get no lines of their own.
       define(b, "output", 'o', 3, ARG_STRING);
       define(b, "zeta", 0, 5);
       if (now) define(b, "outline", 0, 4);  // "--out" selected "--output" alone
       if (now) define(b, "zz", 0, 6);       // "--z" was "--zeta"'s, "--ze" still is
     },
     {"breaking old.qsp:3 new.qsp:4: abbreviation '--out' of '--output' now also fits the new "
      "option '--outline'",
      "breaking old.qsp:5 new.qsp:6: abbreviation '--z' of '--zeta' now also fits the new option "
      "'--zz'",
      "compatible old.qsp:- new.qsp:4: option '--outline' was added",
      "compatible old.qsp:- new.qsp:6: option '--zz' was added"}},
    {"AddedOptionLeavesAbbreviationsAlone",
     [](description &b, bool now) {
       define(b, "output", 0, 3);
       define(b, "outline", 0, 4);  // "--out" was ambiguous already
       // "outer" shares no more than "out" with either old name, and that prefix already fitted
       // both, so no working abbreviation is lost.
       if (now) define(b, "outer", 0, 5);
     },
     {"compatible old.qsp:- new.qsp:5: option '--outer' was added"}},
    {"ShortNameRemoved",
     [](description &b, bool now) { define(b, "size", now ? 0 : 's', 3, ARG_INT); },
     {"breaking old.qsp:3 new.qsp:3: short option '-s' of '--size' was removed"}},
    {"ShortNameChanged",
     [](description &b, bool now) { define(b, "size", now ? 'z' : 's', 3, ARG_INT); },
     {"breaking old.qsp:3 new.qsp:3: short option of '--size' changed from '-s' to '-z'"}},
    {"ShortNameAdded",
     [](description &b, bool now) { define(b, "size", now ? 's' : 0, 3, ARG_INT); },
     {"compatible old.qsp:3 new.qsp:3: short option '-s' was added to '--size'"}},
    {"LetterTakenFromTheAutomaticHelp",
     [](description &b, bool now) {
       // One new option has two effects on --help: it takes the letter, and "--h" no longer
       // selects --help alone. The first line has dashes on both sides because --help is
       // automatic, while the second points to the line of --host.
       if (now) define(b, "host", 'h', 3, ARG_STRING);
     },
     {"breaking old.qsp:- new.qsp:-: short option '-h' of '--help' was removed",
      "breaking old.qsp:- new.qsp:3: abbreviation '--h' of '--help' now also fits the new "
      "option '--host'",
      "compatible old.qsp:- new.qsp:3: option '--host' was added"}},
    {"ArgumentTypeChanged",
     [](description &b, bool now) { define(b, "size", 's', 3, now ? ARG_INT : ARG_STRING); },
     {"breaking old.qsp:3 new.qsp:3: argument type of '--size' changed from STRING to INT"}},
    {"ArgumentLabelChanged",
     [](description &b, bool now) {
       // The type stays STRING and only the label shown for it differs, which is why this is
       // compatible while a changed type is breaking.
       define(b, "out", 'o', 3, ARG_STRING).type_label = now ? "PATH" : "FILE";
     },
     {"compatible old.qsp:3 new.qsp:3: argument label of '--out' changed from \"FILE\" to "
      "\"PATH\""}},
    {"ArgumentAdded",
     [](description &b, bool now) { define(b, "size", 's', 3, now ? ARG_INT : ARG_NO); },
     {"breaking old.qsp:3 new.qsp:3: option '--size' now takes an argument (INT)"}},
    {"OptionalArgumentAdded",
     [](description &b, bool now) {
       // On the new side the argument is optional, so a bare "--size" still works. The row before
       // this one adds a required argument and expects a breaking change.
       define(b, "size", 's', 3, now ? ARG_INT : ARG_NO).arg_optional = now;
     },
     {"compatible old.qsp:3 new.qsp:3: option '--size' now takes an optional argument (INT)"}},
    {"ArgumentRemoved",
     [](description &b, bool now) { flag(b, "size", 3, 0).arg_type = now ? ARG_FLAG : ARG_LONG; },
     {"breaking old.qsp:3 new.qsp:3: option '--size' no longer takes an argument (it took LONG)"}},
    {"FlagBecamePlainOption",
     [](description &b, bool now) { flag(b, "fast", 3, 0).arg_type = now ? ARG_NO : ARG_FLAG; },
     {"compatible old.qsp:3 new.qsp:3: option '--fast' changed from a flag to an option without "
      "argument"}},
    {"FlagStateChanged", [](description &b, bool now) { flag(b, "fast", 3, now ? 1 : 0); },
     {"compatible old.qsp:3 new.qsp:3: initial state of flag '--fast' changed from off to on"}},
    {"ArgumentBecameRequired",
     [](description &b, bool now) { define(b, "size", 's', 3, ARG_INT).arg_optional = !now; },
     {"breaking old.qsp:3 new.qsp:3: argument of '--size' became required"}},
    {"ArgumentBecameOptional",
     [](description &b, bool now) { define(b, "size", 's', 3, ARG_INT).arg_optional = now; },
     {"breaking old.qsp:3 new.qsp:3: argument of '--size' became optional, so a separate "
      "argument word is no longer taken"}},
    {"AcceptedValueRemoved",
     [](description &b, bool now) {
       quillet_option &speed = define(b, "speed", 0, 3, ARG_ENUM);
       // The old list holds "slow" twice, yet its removal must be reported once.
       if (now) with_values(speed, {"fast"});
       else with_values(speed, {"fast", "slow", "slow"});
     },
     {"breaking old.qsp:3 new.qsp:3: accepted value \"slow\" of '--speed' was removed"}},
    {"AcceptedValueAdded",
     [](description &b, bool now) {
       quillet_option &speed = define(b, "speed", 0, 3, ARG_STRING);
       if (now) with_values(speed, {"fast", "slow", "warp"});
       else with_values(speed, {"fast", "slow"});
     },
     {"compatible old.qsp:3 new.qsp:3: accepted value \"warp\" was added to '--speed'"}},
    {"AddedValueTakesAnAbbreviation",
     [](description &b, bool now) {
       quillet_option &speed = define(b, "speed", 0, 3, ARG_STRING);
       // "slo" is the longest proper prefix of "slow", and "slowest" begins with it too. The full
       // word "slow" is not listed as lost, although "slowest" begins with that as well.
       if (now) with_values(speed, {"fast", "slow", "slowest"});
       else with_values(speed, {"fast", "slow"});
     },
     {"breaking old.qsp:3 new.qsp:3: abbreviation \"slo\" of accepted value \"slow\" of "
      "'--speed' now also fits the new value \"slowest\"",
      "compatible old.qsp:3 new.qsp:3: accepted value \"slowest\" was added to '--speed'"}},
    {"ValuesImposed",
     [](description &b, bool now) {
       quillet_option &speed = define(b, "speed", 0, 3, ARG_STRING);
       // Going from no list to a list is one change of its own kind, so "fast" is not also
       // reported as an added value.
       if (now) with_values(speed, {"fast"});
     },
     {"breaking old.qsp:3 new.qsp:3: argument of '--speed' is now restricted to accepted values"}},
    {"ValuesLifted",
     [](description &b, bool now) {
       quillet_option &speed = define(b, "speed", 0, 3, ARG_STRING);
       if (!now) with_values(speed, {"fast"});
     },
     {"compatible old.qsp:3 new.qsp:3: argument of '--speed' is no longer restricted to "
      "accepted values"}},
    {"DefaultChanged",
     [](description &b, bool now) { with_default(define(b, "size", 's', 3, ARG_INT), now ? "2" : "1"); },
     {"compatible old.qsp:3 new.qsp:3: default of '--size' changed from \"1\" to \"2\""}},
    {"DefaultAdded",
     [](description &b, bool now) {
       quillet_option &size = define(b, "size", 's', 3, ARG_INT);
       if (now) with_default(size, "2");
     },
     {"compatible old.qsp:3 new.qsp:3: default \"2\" was added to '--size'"}},
    {"DefaultRemoved",
     [](description &b, bool now) {
       quillet_option &size = define(b, "size", 's', 3, ARG_INT);
       if (!now) with_default(size, "1");
     },
     {"compatible old.qsp:3 new.qsp:3: default \"1\" of '--size' was removed"}},
    {"OptionBecameRequired",
     [](description &b, bool now) { define(b, "size", 's', 3, ARG_INT, now); },
     {"breaking old.qsp:3 new.qsp:3: option '--size' became required"}},
    {"OptionNoLongerRequired",
     [](description &b, bool now) { define(b, "size", 's', 3, ARG_INT, !now); },
     {"compatible old.qsp:3 new.qsp:3: option '--size' is no longer required"}},
    {"OccurrencesTightened",
     [](description &b, bool now) {
       // The upper bound stays at 5 and only a lower bound of 2 appears, so a single occurrence is
       // no longer enough. The explicit optional type is needed for the two arms of the
       // conditional to have a common type.
       multiple(define(b, "item", 'i', 3, ARG_STRING),
                now ? std::optional<unsigned long long>(2) : std::nullopt, 5);
     },
     {"breaking old.qsp:3 new.qsp:3: occurrences of '--item' changed from at most 5 times to "
      "between 2 and 5 times"}},
    {"OptionNoLongerMultiple",
     [](description &b, bool now) {
       quillet_option &item = define(b, "item", 'i', 3, ARG_STRING);
       // An option without this call may be given once, and with two open bounds any number of
       // times. Dropping the call on the new side therefore tightens the limit.
       if (!now) multiple(item, {}, {});
     },
     {"breaking old.qsp:3 new.qsp:3: occurrences of '--item' changed from any number of times to "
      "once"}},
    {"OccurrencesRelaxed",
     [](description &b, bool now) {
       quillet_option &item = define(b, "item", 'i', 3, ARG_STRING);
       if (now) multiple(item, {}, {});
     },
     {"compatible old.qsp:3 new.qsp:3: occurrences of '--item' changed from once to any number "
      "of times"}},
    {"OptionMayNoLongerBeGiven",
     [](description &b, bool now) {
       // On the new side the minimum is 3 and the maximum 2. No count satisfies both, which the
       // report words as "never", while equal bounds of 3 read as "exactly 3 times".
       multiple(define(b, "item", 'i', 3, ARG_STRING), 3, now ? 2 : 3);
     },
     {"breaking old.qsp:3 new.qsp:3: occurrences of '--item' changed from exactly 3 times to "
      "never"}},
    {"JoinedGroupWithOtherMembers",
     [](description &b, bool now) {
       // The verdict depends on the other members. The group already holds --xml here, so joining
       // it breaks; in the next row --json is the only member and the same message is compatible.
       b.groups["format"] = Group{"", false};
       define(b, "xml", 0, 3).group_name = "format";
       if (now) define(b, "json", 0, 4).group_name = "format";
       else define(b, "json", 0, 4);
     },
     {"breaking old.qsp:4 new.qsp:4: option '--json' joined group 'format'"}},
    {"JoinedGroupAlone",
     [](description &b, bool now) {
       b.groups["format"] = Group{"", false};
       quillet_option &json = define(b, "json", 0, 4);
       if (now) json.group_name = "format";
     },
     {"compatible old.qsp:4 new.qsp:4: option '--json' joined group 'format'"}},
    {"LeftRequiredGroup",
     [](description &b, bool now) {
       // The second field marks the group as required, and that alone separates this row from the
       // next one, where leaving an optional group is compatible.
       b.groups["format"] = Group{"", true};
       define(b, "xml", 0, 3).group_name = "format";
       quillet_option &json = define(b, "json", 0, 4);
       if (!now) json.group_name = "format";
     },
     {"breaking old.qsp:4 new.qsp:4: option '--json' left group 'format'"}},
    {"LeftOptionalGroup",
     [](description &b, bool now) {
       b.groups["format"] = Group{"", false};
       define(b, "xml", 0, 3).group_name = "format";
       quillet_option &json = define(b, "json", 0, 4);
       if (!now) json.group_name = "format";
     },
     {"compatible old.qsp:4 new.qsp:4: option '--json' left group 'format'"}},
    {"MovedBetweenGroups",
     [](description &b, bool now) {
       // The target group already has a member, --other. The move is expected as one line, not as
       // leaving one group and joining another.
       b.groups["a"] = Group{"", false};
       b.groups["b"] = Group{"", false};
       define(b, "other", 0, 3).group_name = "b";
       define(b, "json", 0, 4).group_name = now ? "b" : "a";
     },
     {"breaking old.qsp:4 new.qsp:4: option '--json' moved from group 'a' to group 'b'"}},
    {"MovedBetweenModes",
     [](description &b, bool now) {
       b.modes["read"] = Mode{""};
       b.modes["write"] = Mode{""};
       define(b, "in", 0, 3).mode_name = now ? "write" : "read";
     },
     {"breaking old.qsp:3 new.qsp:3: option '--in' moved from mode 'read' to mode 'write'"}},
    {"JoinedOneOfTwoModes",
     [](description &b, bool now) {
       // A second mode exists, so tying the option to "read" is breaking. In the next row "read"
       // is the only mode and joining it is compatible.
       b.modes["read"] = Mode{""};
       b.modes["write"] = Mode{""};
       quillet_option &in = define(b, "in", 0, 3);
       if (now) in.mode_name = "read";
     },
     {"breaking old.qsp:3 new.qsp:3: option '--in' joined mode 'read'"}},
    {"JoinedTheOnlyMode",
     [](description &b, bool now) {
       b.modes["read"] = Mode{""};
       quillet_option &in = define(b, "in", 0, 3);
       if (now) in.mode_name = "read";
     },
     {"compatible old.qsp:3 new.qsp:3: option '--in' joined mode 'read'"}},
    {"RequiredOptionLeftItsMode",
     [](description &b, bool now) {
       b.modes["read"] = Mode{""};
       b.modes["write"] = Mode{""};
       // The trailing 1 makes the option required, so leaving the mode breaks. The next row
       // differs only in leaving the option optional, and is compatible.
       quillet_option &in = define(b, "in", 0, 3, ARG_NO, 1);
       if (!now) in.mode_name = "read";
     },
     {"breaking old.qsp:3 new.qsp:3: option '--in' left mode 'read'"}},
    {"OptionalOptionLeftItsMode",
     [](description &b, bool now) {
       b.modes["read"] = Mode{""};
       b.modes["write"] = Mode{""};
       quillet_option &in = define(b, "in", 0, 3);
       if (!now) in.mode_name = "read";
     },
     {"compatible old.qsp:3 new.qsp:3: option '--in' left mode 'read'"}},
    {"DependencyAdded",
     [](description &b, bool now) {
       // The option depended on exists on both sides, so that the dependency is the only
       // difference to report.
       define(b, "in", 0, 3);
       quillet_option &fast = define(b, "fast", 0, 4);
       if (now) fast.depends_on = "in";
     },
     {"breaking old.qsp:4 new.qsp:4: option '--fast' now depends on '--in'"}},
    {"DependencyChanged",
     [](description &b, bool now) {
       define(b, "in", 0, 3);
       define(b, "out", 0, 4);
       define(b, "fast", 0, 5).depends_on = now ? "out" : "in";
     },
     {"breaking old.qsp:5 new.qsp:5: dependency of '--fast' changed from '--in' to '--out'"}},
    {"DependencyRemoved",
     [](description &b, bool now) {
       define(b, "in", 0, 3);
       quillet_option &fast = define(b, "fast", 0, 4);
       if (!now) fast.depends_on = "in";
     },
     {"compatible old.qsp:4 new.qsp:4: option '--fast' no longer depends on '--in'"}},
    {"EnvironmentVariableRemoved",
     [](description &b, bool now) {
       // Both branches define the same option and differ only in the variable, so the report must
       // not mention anything else about --jobs.
       if (!now) define(b, "jobs", 'j', 3, ARG_INT).env = "FCP_JOBS";
       else define(b, "jobs", 'j', 3, ARG_INT);
     },
     {"breaking old.qsp:3 new.qsp:3: environment variable 'FCP_JOBS' of '--jobs' was removed"}},
    {"EnvironmentVariableRenamed",
     [](description &b, bool now) {
       define(b, "jobs", 'j', 3, ARG_INT).env = now ? "FCP_JOBS" : "JOBS";
     },
     {"breaking old.qsp:3 new.qsp:3: environment variable of '--jobs' changed from 'JOBS' to "
      "'FCP_JOBS'"}},
    {"EnvironmentVariableAdded",
     [](description &b, bool now) {
       quillet_option &jobs = define(b, "jobs", 'j', 3, ARG_INT);
       if (now) jobs.env = "FCP_JOBS";
     },
     {"compatible old.qsp:3 new.qsp:3: environment variable 'FCP_JOBS' was added to '--jobs'"}},
    {"HelpTexts",
     [](description &b, bool now) {
       quillet_option &size = define(b, "size", 's', 3, ARG_INT);
       // Three differences in one option give three lines in a fixed order: hidden, help text,
       // details. Details that appear for the first time are worded as "changed", not as "added".
       size.hidden = now;
       size.description = now ? "New text" : "Old text";
       if (now) size.details = "More";
     },
     {"compatible old.qsp:3 new.qsp:3: option '--size' is now hidden",
      "compatible old.qsp:3 new.qsp:3: help text of '--size' changed",
      "compatible old.qsp:3 new.qsp:3: details of '--size' changed"}},
    {"GroupBecameRequired",
     [](description &b, bool now) {
       b.groups["format"] = Group{"", now};
       // The member is the same on both sides, so only the group's own required state differs.
       define(b, "xml", 0, 3).group_name = "format";
     },
     {"breaking old.qsp:- new.qsp:-: group 'format' became required"}},
    {"GroupNoLongerRequired",
     [](description &b, bool now) {
       // Two differences in one group are reported separately, the required state before the
       // description.
       b.groups["format"] = Group{now ? "New" : "Old", !now};
       define(b, "xml", 0, 3).group_name = "format";
     },
     {"compatible old.qsp:- new.qsp:-: group 'format' is no longer required",
      "compatible old.qsp:- new.qsp:-: description of group 'format' changed"}},
    {"GroupsAddedAndRemoved",
     [](description &b, bool now) {
       b.groups[now ? "b" : "a"] = Group{"", false};
       // The new side has "b" and a required "c" where the old one has "a". A required group that
       // appears is breaking and moves to the front, although "b" sorts before it.
       if (now) b.groups["c"] = Group{"", true};
     },
     {"breaking old.qsp:- new.qsp:-: required group 'c' was added",
      "compatible old.qsp:- new.qsp:-: group 'a' was removed",
      "compatible old.qsp:- new.qsp:-: group 'b' was added"}},
    {"Modes",
     [](description &b, bool now) {
       b.modes[now ? "b" : "a"] = Mode{""};
       // Mode "m" exists on both sides with another description, next to one mode that goes and
       // one that comes.
       b.modes["m"] = Mode{now ? "New" : "Old"};
     },
     {"compatible old.qsp:- new.qsp:-: mode 'a' was removed",
      "compatible old.qsp:- new.qsp:-: mode 'b' was added",
      "compatible old.qsp:- new.qsp:-: description of mode 'm' changed"}},
    {"DescriptionTexts",
     [](description &b, bool now) {
       description &desc = b;
       // The package is equal on both sides and so gives no line. The other texts cover the
       // wordings for changed, added and removed, and only the version is quoted with its values.
       desc.package = "app";
       desc.version = now ? "2.0" : "1.0";
       if (now) desc.purpose = "Does things";
       if (!now) desc.usage = "app [x]";
       desc.description_text = now ? "new" : "old";
     },
     {"compatible old.qsp:- new.qsp:-: version changed from \"1.0\" to \"2.0\"",
      "compatible old.qsp:- new.qsp:-: purpose was added",
      "compatible old.qsp:- new.qsp:-: usage text was removed",
      "compatible old.qsp:- new.qsp:-: description changed"}},
    // Bounds are compared as numbers of their option's type: 0x40 is 64.
    {"RangeWrittenOtherwise",
     [](description &b, bool now) {
       // Both bounds differ as text but not as numbers, so the expected list is empty.
       with_range(define(b, "jobs", 'j', 3, ARG_INT), now ? "0x1" : "1", now ? "0x40" : "64");
     },
     {}},
    {"RangeImposedAndLifted",
     [](description &b, bool now) {
       // The empty braces leave the upper bound open. The two options run in opposite directions,
       // so one row covers a range that appears (breaking) and one that goes (compatible).
       with_range(define(b, "jobs", 'j', 3, ARG_INT), now ? maybe_text("1") : std::nullopt, {});
       with_range(define(b, "ratio", 'r', 4, ARG_DOUBLE), now ? std::nullopt : maybe_text("0.5"),
                  {});
     },
     {"breaking old.qsp:3 new.qsp:3: argument of '--jobs' is now restricted to the range min=1",
      "compatible old.qsp:4 new.qsp:4: argument of '--ratio' is no longer restricted to the "
      "range min=0.5"}},
    {"RangeNarrowedOnEitherSide",
     [](description &b, bool now) {
       with_range(define(b, "low", 'l', 3, ARG_INT), now ? "2" : "1", "64");
       // Gaining a first bound is reported as a new restriction, not as a narrowed range. The
       // letter 'h' is used on both sides, so this row expects no line about the short option of
       // --help.
       with_range(define(b, "high", 'h', 4, ARG_SHORT), {}, now ? maybe_text("9") : std::nullopt);
       // Both ends move inwards here. The message repeats the bounds as they were written, "1e4"
       // and not 10000.
       with_range(define(b, "both", 'b', 5, ARG_DOUBLE), now ? "0.5" : "0", now ? "1e3" : "1e4");
     },
     {"breaking old.qsp:3 new.qsp:3: range of '--low' narrowed from min=1 max=64 to min=2 max=64",
      "breaking old.qsp:4 new.qsp:4: argument of '--high' is now restricted to the range max=9",
      "breaking old.qsp:5 new.qsp:5: range of '--both' narrowed from min=0 max=1e4 to min=0.5 "
      "max=1e3"}},
    {"RangeWidened",
     [](description &b, bool now) {
       // The lower bound drops from 1 to 0 and the upper one disappears, so each old value is
       // still accepted.
       with_range(define(b, "jobs", 'j', 3, ARG_INT), now ? "0" : "1",
                  now ? std::nullopt : maybe_text("64"));
     },
     {"compatible old.qsp:3 new.qsp:3: range of '--jobs' widened from min=1 max=64 to min=0"}},
    {"RangeShifted",
     [](description &b, bool now) {
       // The lower end opens while the upper one closes. A value such as 40 was accepted before
       // and is now out of range, so the change breaks although 0 became valid.
       with_range(define(b, "jobs", 'j', 3, ARG_LONG), now ? "0" : "1", now ? "32" : "64");
     },
     {"breaking old.qsp:3 new.qsp:3: range of '--jobs' changed from min=1 max=64 to min=0 "
      "max=32"}},
};

// The generator turns a row's name into the test's suffix, where GoogleTest would otherwise use
// the row's index. Moving a row then leaves the names of the others unchanged.
INSTANTIATE_TEST_SUITE_P(Rows, DiffChanges, testing::ValuesIn(diff_cases),
                         [](const testing::TestParamInfo<diff_case> &row) {
                           return std::string(row.param.name);
                         });

// Which abbreviations an added long name takes, against every prefix of
// every old name: small names over two letters, all sets of up to four.
TEST(DiffAbbreviations, AgreeWithAWalkOfEveryPrefix) {
  // Holds the 2 + 4 + 8 = 14 words of one to three letters over 'a' and 'b'. So small an alphabet
  // makes shared prefixes frequent.
  std::vector<std::string> words;
  for (std::size_t length = 1; length <= 3; ++length)
    for (unsigned bits = 0; bits < (1u << length); ++bits) {
      std::string word;
      // Bit i chooses letter i, so length 2 with bits 1 gives "ba". Counting bits up to 2^length
      // therefore yields each word of that length once.
      for (std::size_t i = 0; i < length; ++i) word += (bits >> i) & 1 ? 'b' : 'a';
      words.push_back(word);
    }
  // The fixed seed repeats the same rounds in each run. Reducing the raw output with % avoids the
  // standard distributions, whose results may differ between libraries.
  std::mt19937 random(13);
  for (int round = 0; round < 400; ++round) {
    std::vector<std::string> old_names;
    // Each word enters with a chance of about one in four. A round may end up with no old names,
    // and then no abbreviation line is expected.
    for (const std::string &word : words)
      if (random() % 4 == 0) old_names.push_back(word);
    const std::string added = words[random() % words.size()];
    // A name that both sides have would not be an addition, so such a round is skipped and fewer
    // than 400 may be compared.
    if (std::find(old_names.begin(), old_names.end(), added) != old_names.end()) continue;

    description old_desc = described_in("old.qsp"), new_desc = described_in("new.qsp");
    for (const std::string &name : old_names) {
      define(old_desc, name, 0, 1);
      define(new_desc, name, 0, 1);
    }
    define(new_desc, added, 0, 2);
    lines_t expected;
    for (const std::string &name : old_names) {
      std::size_t longest = 0;
      // The loop stops before the full length, because a complete name is not an abbreviation.
      // One-letter names therefore never yield an expected line.
      for (std::size_t k = 1; k < name.size(); ++k) {
        const std::string prefix = name.substr(0, k);
        // A name shorter than the prefix compares as unequal, so "a" does not begin with "ab".
        const auto begins = [&](const std::string &other) { return other.compare(0, k, prefix) == 0; };
        // The name itself always counts, so 1 means that the prefix selected it alone. With old
        // names "aab" and "ab" and "aa" added, "a" fits two old names and is passed over, while
        // "aa" fits only "aab" and the added name, so longest becomes 2.
        if (std::count_if(old_names.begin(), old_names.end(), begins) == 1 && begins(added))
          longest = k;
      }
      // Zero means that no abbreviation was lost, and the name gets no line.
      if (longest)
        expected.push_back("breaking old.qsp:1 new.qsp:2: abbreviation '--" +
                           name.substr(0, longest) + "' of '--" + name +
                           "' now also fits the new option '--" + added + "'");
    }
    // Both lists are sorted because this test checks which abbreviations are reported, not their
    // order.
    std::sort(expected.begin(), expected.end());
    lines_t found;
    // The report also says that the new option was added. The filter drops that line, and it
    // cannot match a name by accident since the names contain only 'a' and 'b'.
    for (const std::string &line : diff_lines(finished(old_desc), finished(new_desc)))
      if (line.find("abbreviation") != std::string::npos) found.push_back(line);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected) << "added --" << added;
  }
}

TEST(DiffReport, WritesBreakingChangesFirstAndTellsWhetherAnyBreaks) {
  description old_desc = described_in("old.qsp"), new_desc;  // the new one from standard input
  define(old_desc, "size", 's', 3, ARG_INT);
  // --gone stands after --size in the old description but must be printed first, because its
  // removal is breaking.
  define(old_desc, "gone", 0, 4);
  // The line moves from 3 to 2 as well. That shows only in the positions of the help text change
  // and gives no line of its own.
  define(new_desc, "size", 's', 2, ARG_INT).description = "Changed";
  finished(old_desc);
  finished(new_desc);

  std::ostringstream out;
  // The writer's return value tells whether any change is breaking, and one such change among
  // compatible ones is enough.
  EXPECT_TRUE(write_diff_report(out, diff_descriptions(old_desc, new_desc)));
  EXPECT_EQ(out.str(),
            "breaking old.qsp:4 qsp:-: option '--gone' was removed\n"
            "compatible old.qsp:3 qsp:2: help text of '--size' changed\n");
}

TEST(DiffReport, CompatibleChangesAloneDoNotBreak) {
  description old_desc = described_in("old.qsp"), new_desc = described_in("new.qsp");
  define(old_desc, "size", 's', 3, ARG_INT);
  define(new_desc, "size", 's', 3, ARG_INT);
  // Defined without the required argument, so the addition is compatible.
  define(new_desc, "extra", 'e', 4);
  std::ostringstream out;
  // The text is still written when the result is false, so a caller can't take false to mean that
  // nothing changed.
  EXPECT_FALSE(write_diff_report(out, diff_descriptions(finished(old_desc), finished(new_desc))));
  EXPECT_EQ(out.str(), "compatible old.qsp:- new.qsp:4: option '--extra' was added\n");
}

}  // namespace
