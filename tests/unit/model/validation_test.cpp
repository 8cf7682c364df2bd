// Option validation, the option factory, the finalisation steps and the
// automatic help and version options.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/definitions.h"
#include "model/finalise.h"
#include "model/validation.h"
#include "option_records.h"

namespace {

// Every record points to this one name, which puts "x.qsp" at the front of the expected messages.
// Automatic options are told apart by having no file.
const auto input_file = std::make_shared<const std::string>("x.qsp");

// Takes options through the stages of the model: check, add, then the finalisation steps, either
// singly or through quillet_finalise_model(). The description, the settings and the sink are
// shared by all calls of a test, so settings and args have to be in place before the check that
// depends on them. start_over() resets all three for tests that run several scenarios.
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override { start_over(); }

  // A fresh description with group g and mode m, the default settings and
  // no reports.
  void start_over() {
    // The group and the mode have to be added after the reset, since it clears the whole
    // description. They are what the checks for "group undefined" and "mode undefined" look up.
    desc = description();
    settings = model_settings();
    sink.clear();
    ASSERT_EQ(quillet_add_group(desc, "g", std::string("group g"), 0), 0);
    ASSERT_EQ(quillet_add_mode(desc, "m", std::string("mode m")), 0);
  }

  // A complete record that passes the check as it is, so a test changes only the field it is
  // about. File and line give the prefix "x.qsp:7:" unless the test sets another line.
  static std::unique_ptr<quillet_option> record(const char *long_name,
                                                char short_name = 0) {
    auto option = option_record(long_name, short_name, "desc");
    option->def_file = input_file;
    option->def_line = 7;
    return option;
  }

  // The two flags tell which kind of statement the option came from. They are compared with the
  // names in the record: a group name without the group flag is a fault, and so is the flag
  // without a name.
  check_code check(quillet_option &option, bool group_option = false,
                   bool mode_option = false) {
    return quillet_check_option(desc, settings, option, group_option, mode_option);
  }

  // Validates and adds, as the description reader does.
  quillet_option &define(std::unique_ptr<quillet_option> option) {
    // The reference is taken first because a successful add empties the pointer. The record itself
    // stays where it is, so tests can watch later steps change it through the returned reference.
    quillet_option &kept = *option;
    EXPECT_EQ(check(*option), 0);
    EXPECT_EQ(quillet_add_option(desc, option), 0);
    return kept;
  }

  // Tests compare whole lists of names, which checks order and count at once. An option without a
  // long name appears as "(none)" instead of being skipped.
  std::vector<std::string> long_names() const {
    std::vector<std::string> names;
    for (const auto &option : desc.options)
      names.push_back(option->long_name.value_or("(none)"));
    return names;
  }

  description desc;
  model_settings settings;
  collected_diagnostics sink;

  static std::unique_ptr<AcceptedValues> values(
      std::initializer_list<const char *> texts) {
    // Returned as an owning pointer because that is how a record holds its list; an option without
    // a list has none.
    auto list = std::make_unique<AcceptedValues>();
    for (const char *text : texts) list->insert(text);
    return list;
  }
};

// Each case breaks one rule, or two where the order of the checks matters. An example is the
// option named help without a description: it gives 4 and not 17, so the missing description is
// found before the reserved name.
TEST_F(ModelTest, CheckOptionCodesAndMessages) {
  using setup = std::function<void(quillet_option &)>;
  struct {
    const char *what;
    setup prepare;
    bool group_option, mode_option;
    int code;
    const char *message;
  } cases[] = {
      {"plain", [](quillet_option &) {}, false, false, 0, nullptr},
      {"no long name", [](quillet_option &o) { o.long_name.reset(); }, false,
       false, 4, "bug found!!"},
      {"empty long name", [](quillet_option &o) { o.long_name = ""; }, false,
       false, 19, "empty long option name"},
      {"no description, before help check",
       [](quillet_option &o) { o.long_name = "help"; o.description.reset(); },
       false, false, 4, "bug found!!"},
      {"help", [](quillet_option &o) { o.long_name = "help"; }, false, false,
       17, "if you want to redefine --help, please use option --no-help"},
      {"help with --no-help",
       [this](quillet_option &o) {
         o.long_name = "help";
         // Changes the fixture rather than the record. This works because start_over() has already
         // run when the case is prepared.
         settings.no_help = true;
       },
       false, false, 0, nullptr},
      {"help with --no-help in args text",
       [this](quillet_option &o) {
         o.long_name = "help";
         // The option may stand anywhere in the args text and then counts like the setting.
         desc.args = "--long-help --no-help";
       },
       false, false, 0, nullptr},
      {"version", [](quillet_option &o) { o.long_name = "version"; }, false,
       false, 18,
       "if you want to redefine --version, please use option --no-version"},
      {"version with --no-version in args text",
       [this](quillet_option &o) {
         o.long_name = "version";
         desc.args = "--no-version";
       },
       false, false, 0, nullptr},
      {"version, args text only disables help",
       [this](quillet_option &o) {
         o.long_name = "version";
         // Each switch frees only its own name, so version stays reserved.
         desc.args = "--no-help";
       },
       false, false, 18,
       "if you want to redefine --version, please use option --no-version"},
      {"group on a plain option", [](quillet_option &o) { o.group_name = "g"; },
       false, false, 10, "group specification for a non group option"},
      {"group option without group", [](quillet_option &) {}, true, false, 11,
       "missing group specification"},
      {"undefined group", [](quillet_option &o) { o.group_name = "nope"; },
       true, false, 5, "group undefined"},
      {"mode on a plain option", [](quillet_option &o) { o.mode_name = "m"; },
       false, false, 15,
       "mode specification for an option not belonging to a mode"},
      {"undefined mode", [](quillet_option &o) { o.mode_name = "nope"; },
       false, true, 14, "mode undefined"},
      {"mode option without mode", [](quillet_option &) {}, false, true, 16,
       "missing mode specification"},
      {"group and mode",
       [](quillet_option &o) {
         // Both names are valid and both flags are set, so it is the combination that is refused,
         // with the same code as a record that lacks its long name.
         o.group_name = "g";
         o.mode_name = "m";
       },
       true, true, 4, "bug found!!"},
      {"group check before flag check",
       [](quillet_option &o) {
         // The flag has no state either, which alone would give 9; the code 10 shows that the
         // group is looked at first.
         o.group_name = "g";
         o.arg_type = ARG_FLAG;
       },
       false, false, 10, "group specification for a non group option"},
      {"flag without state", [](quillet_option &o) { o.arg_type = ARG_FLAG; },
       false, false, 9, "you must specify the default flag status"},
      {"flag declared required or optional",
       [](quillet_option &o) {
         o.arg_type = ARG_FLAG;
         o.flag_default = true;
         // Even "optional", which a flag ends up as anyway, is refused when it is stated
         // explicitly.
         o.required = false;
         o.required_explicit = true;
       },
       false, false, 8, "invalid specification for this kind of option"},
      {"flag in a group",
       [](quillet_option &o) {
         o.arg_type = ARG_FLAG;
         o.flag_default = false;
         // The group flag is passed as true for this case, so the group checks succeed and the
         // fault comes from the flag checks.
         o.group_name = "g";
       },
       true, false, 8, "invalid specification for this kind of option"},
      {"flag with a type label",
       [](quillet_option &o) {
         o.arg_type = ARG_FLAG;
         o.flag_default = false;
         o.type_label = "file";
       },
       false, false, 8, "invalid specification for this kind of option"},
      {"flag with values",
       [](quillet_option &o) {
         o.arg_type = ARG_FLAG;
         o.flag_default = false;
         o.accepted_values = values({"a"});
       },
       false, false, 8, "invalid specification for this kind of option"},
      {"on/off on a non-flag",
       [](quillet_option &o) {
         o.arg_type = ARG_INT;
         // Any state counts, on or off, since the field being set at all belongs to flags alone.
         o.flag_default = false;
       },
       false, false, 8, "invalid specification for this kind of option"},
      {"enum without values", [](quillet_option &o) { o.arg_type = ARG_ENUM; },
       false, false, 13,
       "enum type can only be specified for options with values"},
      {"hex default",
       [](quillet_option &o) {
         o.arg_type = ARG_INT;
         o.default_value = "0x1F";
       },
       false, false, 0, nullptr},
      {"default with trailing blank",
       [](quillet_option &o) {
         o.arg_type = ARG_INT;
         // Leading blanks are accepted in a number, trailing ones are not.
         o.default_value = "12 ";
       },
       false, false, 6, "invalid default value"},
      {"empty default",
       [](quillet_option &o) {
         o.arg_type = ARG_INT;
         o.default_value = "";
       },
       false, false, 0, nullptr},
      {"default outside the values",
       [](quillet_option &o) {
         o.accepted_values = values({"a", "b"});
         // A default has to be one of the accepted values when there is a list.
         o.default_value = "c";
       },
       false, false, 6, "invalid default value"},
      {"non-numeric accepted value",
       [](quillet_option &o) {
         o.arg_type = ARG_INT;
         o.accepted_values = values({"1", "two"});
       },
       false, false, 12, "invalid numeric value"},
  };
  for (auto &c : cases) {
    // Has to come before prepare, which may set switches in the settings or the args text, and it
    // also clears the reports of the previous case.
    start_over();
    auto option = record("opt");
    c.prepare(*option);
    // check() only returns a code; check_result() writes the message for it into the sink and
    // passes the code on as a number.
    const int code =
        check_result(check(*option, c.group_option, c.mode_option), *option, sink);
    const std::string printed = sink.text();
    EXPECT_EQ(code, c.code) << c.what;
    // A case without a message must leave the sink empty, so a successful check may not print
    // anything.
    EXPECT_EQ(printed, c.message ? "x.qsp:7: " + std::string(c.message) + "\n"
                                 : std::string())
        << c.what;
  }
}

// A passing check also rewrites the record. Group options and flags become optional, and that
// state is marked explicit so that the later default for required cannot change it.
TEST_F(ModelTest, CheckOptionNormalisesTheRecord) {
  auto grouped = record("grouped");
  grouped->group_name = "g";
  grouped->default_value = "x";
  ASSERT_EQ(check(*grouped, true, false), 0);
  EXPECT_FALSE(grouped->required);
  EXPECT_TRUE(grouped->required_explicit);
  // The description of the group is copied into the option, looked up by the group's name.
  EXPECT_EQ(grouped->group_desc, maybe_text("group g"));

  auto moded = record("moded");
  moded->mode_name = "m";
  ASSERT_EQ(check(*moded, false, true), 0);
  EXPECT_EQ(moded->mode_desc, maybe_text("mode m"));
  EXPECT_FALSE(moded->required_explicit);  // follows the default later

  auto flag = record("flag");
  flag->arg_type = ARG_FLAG;
  flag->flag_default = true;
  ASSERT_EQ(check(*flag), 0);
  EXPECT_FALSE(flag->required);
  EXPECT_TRUE(flag->required_explicit);

  auto listed = record("listed");
  listed->accepted_values = values({"a", "b"});
  // A variable name left from before is dropped by the check and derived again from the long name
  // during finalisation.
  listed->var_name = "stale";
  ASSERT_EQ(check(*listed), 0);
  // A list of values without a type makes the option a string option.
  EXPECT_EQ(listed->arg_type, ARG_STRING);
  EXPECT_FALSE(listed->var_name.has_value());
}

// The args text is read at the moment of the check, so an option checked before the text was set
// is still refused.
TEST_F(ModelTest, ArgsTextMustPrecedeTheRedefinedHelp) {
  auto early = record("help");
  EXPECT_EQ(check(*early), 17);
  quillet_set_args(desc, std::string("--no-help"));
  auto late = record("help");
  EXPECT_EQ(check(*late), 0);
}

// Tests the form of a number only. Whether it fits its type is a separate question, which is why
// 99999999 is valid for a short.
TEST_F(ModelTest, NumericValidity) {
  struct {
    const char *text;
    arg_type_code type;
    bool valid;
  } cases[] = {
      {"12", ARG_INT, true},        {" -12", ARG_INT, true},
      {"+0x1f", ARG_LONG, true},    {"017", ARG_SHORT, true},
      {"08", ARG_INT, false},       // octal has no digit 8
      {"99999999", ARG_SHORT, true},  // no range test
      {"1.5", ARG_LONGLONG, false}, {"1.5e3", ARG_DOUBLE, true},
      {"1.5 ", ARG_FLOAT, false},   {".5", ARG_LONGDOUBLE, true},
      {"", ARG_INT, true},          {"", ARG_DOUBLE, true},
      {" ", ARG_INT, false},        {"abc", ARG_INT, false},
      {"abc", ARG_STRING, true},    {"abc", ARG_ENUM, true},
      {"abc", ARG_NO, true},
  };
  for (const auto &c : cases)
    EXPECT_EQ(check_numeric_validity(c.text, c.type), c.valid)
        << "'" << c.text << "' type " << c.type;

  EXPECT_TRUE(check_values(*values({"1", "0x2", "03"}), ARG_INT));
  // One bad value is enough to refuse the whole list, wherever it stands.
  EXPECT_FALSE(check_values(*values({"1", "x", "3"}), ARG_INT));
  // an empty argument is no number, so an empty value could never be taken
  EXPECT_FALSE(check_values(*values({"1", ""}), ARG_DOUBLE));
  EXPECT_TRUE(check_values(*values({"", "x"}), ARG_STRING));
  EXPECT_TRUE(check_values(*values({"x"}), ARG_STRING));
}

// Passes codes directly to check_result(), so no clash has to be set up. Without a file the prefix
// is "quillet", but the line is kept.
TEST_F(ModelTest, ClashMessagesNameTheOption) {
  auto option = record("alpha", 'a');
  option->def_file = nullptr;
  option->def_line = 3;
  EXPECT_EQ(check_result(check_long_name_taken, *option, sink), 2);
  EXPECT_EQ(check_result(check_short_name_taken, *option, sink), 3);
  EXPECT_EQ(check_result(check_ok, *option, sink), 0);
  EXPECT_EQ(sink.text(),
            "quillet:3: long option redefined 'alpha'\n"
            "quillet:3: short option redefined 'a'\n");
}

// Runs the step repeatedly on the same description. The plain option follows the setting each
// time, from required to optional, because the step does not mark its state as explicit.
TEST_F(ModelTest, DefaultRequiredState) {
  quillet_option &plain = define(record("plain"));
  auto optional = record("optional");
  optional->required = false;
  optional->required_explicit = true;
  quillet_option &stated = define(std::move(optional));

  set_default_required_properties(desc, settings);
  EXPECT_EQ(plain.required, true);
  EXPECT_FALSE(stated.required);

  settings.default_optional = true;
  set_default_required_properties(desc, settings);
  EXPECT_FALSE(plain.required);
  stated.required = true;
  set_default_required_properties(desc, settings);
  EXPECT_EQ(stated.required, true);  // explicit states are never touched
}

// The check goes on after a fault, so three reports come from one call. The third option depends
// on one that exists and adds none.
TEST_F(ModelTest, EveryFaultyDependencyIsReported) {
  auto first = record("first");
  first->depends_on = "missing";
  first->def_line = 1;
  define(std::move(first));
  auto second = record("second");
  second->depends_on = "second";
  second->def_line = 2;
  define(std::move(second));
  auto third = record("third");
  third->depends_on = "first";
  define(std::move(third));
  auto fourth = record("fourth");
  fourth->depends_on = "help";  // automatic options do not exist yet
  fourth->def_line = 4;
  define(std::move(fourth));

  EXPECT_FALSE(check_dependencies(desc, sink));
  EXPECT_EQ(sink.text(),
            "x.qsp:1: option depends on undefined option\n"
            "x.qsp:2: option depends on itself\n"
            "x.qsp:4: option depends on undefined option\n");

  // The first option now depends on the third, which still depends on the first. The check accepts
  // this; it reports an option that names itself or one that is not defined.
  desc.options[0]->depends_on = "third";
  desc.options[1]->depends_on.reset();
  desc.options[3]->depends_on = "first";
  EXPECT_TRUE(check_dependencies(desc, sink));
}

// The two options supply the reasons for the extra help options: a hidden one brings full-help,
// and one with details brings detailed-help.
TEST_F(ModelTest, AutomaticOptionsComeFirstInFixedOrder) {
  auto hidden = record("secret");
  hidden->hidden = true;
  define(std::move(hidden));
  auto detailed = record("detailed");
  detailed->details = "more";
  define(std::move(detailed));

  add_automatic_options(desc, settings);
  EXPECT_EQ(long_names(),
            (std::vector<std::string>{"help", "detailed-help", "full-help",
                                      "version", "secret", "detailed"}));
  // Writes one character per option, with '-' for no short name, so that "h--V--" shows at a
  // glance that only help and version get one.
  std::string shorts;
  for (const auto &option : desc.options)
    shorts += option->short_name ? option->short_name : '-';
  EXPECT_EQ(shorts, "h--V--");
  // The first four are the automatic ones. Their state is explicit, so the default for required
  // leaves them optional.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(desc.options[i]->required);
    EXPECT_TRUE(desc.options[i]->required_explicit);
    EXPECT_EQ(desc.options[i]->def_file, nullptr);
  }
  EXPECT_EQ(desc.options[2]->description,
            maybe_text("Print help, including hidden options, and exit"));
}

// The user's options keep h and V. The automatic ones are still added, with their long names only.
TEST_F(ModelTest, AutomaticOptionsYieldTakenShortNames) {
  define(record("host", 'h'));
  define(record("verbose", 'V'));
  add_automatic_options(desc, settings);
  EXPECT_EQ(long_names(), (std::vector<std::string>{"help", "version", "host",
                                                    "verbose"}));
  EXPECT_EQ(desc.options[0]->short_name, 0);
  EXPECT_EQ(desc.options[1]->short_name, 0);
  EXPECT_EQ(desc.options[2]->short_name, 'h');
}

// With strict_hidden nothing may hint at hidden options: full-help is left out, and details that
// belong only to a hidden option do not bring detailed-help.
TEST_F(ModelTest, StrictHiddenAndNoHelp) {
  auto hidden = record("secret");
  hidden->hidden = true;
  hidden->details = "only for hidden";
  define(std::move(hidden));

  settings.strict_hidden = true;
  add_automatic_options(desc, settings);
  EXPECT_EQ(long_names(),
            (std::vector<std::string>{"help", "version", "secret"}));

  // Removes the two automatic options from the first run, so that the second run starts from the
  // user's options alone.
  desc.options.erase(desc.options.begin(), desc.options.begin() + 2);
  auto visible = record("shown");
  visible->details = "for everyone";
  define(std::move(visible));
  add_automatic_options(desc, settings);
  EXPECT_EQ(long_names(), (std::vector<std::string>{"help", "detailed-help",
                                                    "version", "secret",
                                                    "shown"}));

  // Switching off help also switches off its detailed and full variants, although the option here
  // is hidden and has details. Only the user's own help remains.
  start_over();
  settings.no_help = true;
  settings.no_version = true;
  auto own_help = record("help");
  own_help->hidden = true;
  own_help->details = "mine";
  define(std::move(own_help));
  add_automatic_options(desc, settings);
  EXPECT_EQ(long_names(), (std::vector<std::string>{"help"}));
}

// Underscores, digits and capitals pass through unchanged.
TEST_F(ModelTest, VariableNamesReplaceDotsAndHyphens) {
  auto option = record("a.b-c_D9");
  canonize_var(*option);
  EXPECT_EQ(option->var_name, maybe_text("a_b_c_D9"));
}

TEST_F(ModelTest, PredicatesAndContains) {
  EXPECT_FALSE(has_hidden_options(desc));
  EXPECT_FALSE(has_options_with_details(desc, false));
  auto hidden = record("secret");
  hidden->hidden = true;
  // Details that are set but empty still count as details.
  hidden->details = "";
  define(std::move(hidden));
  EXPECT_TRUE(has_hidden_options(desc));
  EXPECT_TRUE(has_options_with_details(desc, false));
  // The second argument leaves hidden options out, and the only option here is hidden.
  EXPECT_FALSE(has_options_with_details(desc, true));

  // An absent text contains nothing, not even the empty string, while a text that is present but
  // empty does contain it.
  EXPECT_FALSE(string_contains(std::nullopt, ""));
  EXPECT_TRUE(string_contains(std::string(""), ""));
  // This is a plain substring search without word boundaries, so a longer word that contains the
  // option matches as well.
  EXPECT_TRUE(string_contains(std::string("a --no-helpx"), "--no-help"));
  EXPECT_FALSE(string_contains(std::string("--no-hel"), "--no-help"));
}

TEST_F(ModelTest, FinaliseCompletesTheModel) {
  quillet_set_section(desc, "s", std::string("about s"));
  auto grouped = record("in-group");
  grouped->group_name = "g";
  // Not done through define(), which checks without the group flag and would refuse the group
  // name.
  ASSERT_EQ(check(*grouped, true, false), 0);
  ASSERT_EQ(quillet_add_option(desc, grouped), 0);
  define(record("plain.one"));
  quillet_set_text(desc, std::string("trailing"));
  settings.default_optional = true;

  // One call runs all the steps: dependencies, automatic options, variable names, the default for
  // required and the trailing text.
  ASSERT_EQ(quillet_finalise_model(desc, settings, sink), 0);
  EXPECT_EQ(long_names(), (std::vector<std::string>{"help", "version",
                                                    "in-group", "plain.one"}));
  EXPECT_FALSE(desc.options.back()->required);
  EXPECT_EQ(desc.options.back()->text_after, maybe_text("trailing"));
  EXPECT_EQ(desc.options.back()->var_name, maybe_text("plain_one"));
  EXPECT_EQ(desc.options.front()->var_name, maybe_text("help"));
  // Automatic options do not take over the section that was current when the description ended.
  EXPECT_FALSE(desc.options.front()->section.has_value());
  EXPECT_FALSE(desc.current_section.has_value());
  EXPECT_FALSE(desc.pending_text.has_value());
  // Counts the two options of the description but not the two automatic ones in front of them.
  EXPECT_EQ(desc.defined_options, 2u);
}

// Text left pending at the end goes to the last option, after any trailing text it already has and
// without a separator.
TEST_F(ModelTest, FinaliseKeepsExistingTrailingTextAndDropsOrphans) {
  auto last = record("last");
  last->text_after = "first ";
  define(std::move(last));
  quillet_set_text(desc, std::string("second"));
  ASSERT_EQ(quillet_finalise_model(desc, settings, sink), 0);
  EXPECT_EQ(desc.options.back()->text_after, maybe_text("first second"));

  start_over();
  settings.no_help = true;
  settings.no_version = true;
  quillet_set_text(desc, std::string("orphan"));
  // With help and version switched off there is no option at all to carry the text, so it is
  // dropped without an error.
  ASSERT_EQ(quillet_finalise_model(desc, settings, sink), 0);
  EXPECT_TRUE(desc.options.empty());
  EXPECT_FALSE(desc.pending_text.has_value());
}

// Dependencies are checked before the automatic options are added, so version is unknown at that
// point. The list still holds only the user's option, which shows that the later steps did not
// run.
TEST_F(ModelTest, FinaliseStopsAtABadDependency) {
  auto option = record("opt");
  option->depends_on = "version";
  define(std::move(option));
  EXPECT_EQ(quillet_finalise_model(desc, settings, sink), 1);
  EXPECT_EQ(sink.text(),
            "x.qsp:7: option depends on undefined option\n");
  EXPECT_EQ(long_names(), (std::vector<std::string>{"opt"}));
}

}  // namespace
