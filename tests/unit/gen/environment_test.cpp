// The step of the parse function that reads the options' environment
// variables, and the functions it calls: a value from the environment is
// stored by the same call, with the same arguments, as the option's
// argument on the command line; the skips of groups and modes; nothing
// written for a description whose options read no variable.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gen/context.h"
#include "gen/environment.h"
#include "gen/features.h"
#include "gen/handling.h"
#include "gen/unit_names.h"
#include "option_records.h"

namespace {

using filler = void (*)(std::ostream &, unsigned, const gen_context &);

// Features are computed afresh on each call, so a test may change the description between two
// renders and the second text follows the change. The indent is 0 and both names are fixed, which
// is why the expected texts below can spell out their lines exactly.
std::string render(const description &desc, filler fill) {
  const generator_options options;
  const features feat = compute_features(desc, options);
  const generated_names names = program_names("cmdline_parser", "quillet_args_info");
  const gen_context ctx{desc, options, feat, names};
  std::ostringstream out;
  fill(out, 0, ctx);
  return out.str();
}

// A short name of 0 means an option with a long name alone, like mode below. The reference
// returned leads to the record held in desc.options, so setting env through it changes what render
// sees.
quillet_option &add(description &desc, const std::string &long_name, char short_name,
                    arg_type_code type = ARG_NO) {
  return append_finished_option(desc.options, long_name, short_name, "d", type);
}

// The arguments of the call of `function` that holds `marker` (the first
// call when the marker is empty), blanks and line breaks left out.
std::string call_arguments(const std::string &code, const std::string &function,
                           const std::string &marker = std::string()) {
  // With a marker the search runs backwards from it and finds the last call that opens before it,
  // which is the call holding the marker among its arguments. If the function does not occur, the
  // loop below does not start and the result is empty, so two missing calls would compare equal.
  const std::size_t call =
      marker.empty() ? code.find(function) : code.rfind(function, code.find(marker));
  std::string arguments;
  int depth = 0;
  // The closing parenthesis is counted before the append and the opening one after it, so the
  // outer pair stays out of the result while nested pairs stay in. For "f (a, g(b))" the depth
  // goes 1, 2, 1, 0 and the result is "a,g(b)". Parentheses inside string literals are counted
  // too.
  for (std::size_t i = code.find('(', call); i < code.size(); ++i) {
    const char c = code[i];
    if (c == ')' && --depth == 0) break;
    if (depth > 0 && c != ' ' && c != '\n') arguments += c;
    if (c == '(') ++depth;
  }
  return arguments;
}

// Each search resumes behind the text just put in, so a replacement that contains the searched
// word is not replaced again. The searched word must not be empty, since an empty one is found at
// every position and the loop would not end.
std::string replaced(std::string text, const std::string &from, const std::string &to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Every kind of stored option: the call that stores the variable's value is
// the branch's own, the argument replaced.
TEST(EnvironmentStep, StoresAValueAsTheBranchStoresTheArgument) {
  // The options differ in what their storing call has to pass: a plain number, accepted values, a
  // default with an optional argument, a group, and a multiple option. An argument that the
  // environment step drops or changes for one of these kinds shows up as a difference from its
  // command line branch.
  description desc;
  desc.groups["how"] = Group{"", false};
  add(desc, "jobs", 'j', ARG_INT).env = "FCP_JOBS";
  with_values(add(desc, "mode", 0, ARG_STRING), {"fast", "safe"}).env = "FCP_MODE";
  quillet_option &backup = with_default(add(desc, "backup", 'b', ARG_STRING), "old");
  backup.arg_optional = true;
  backup.env = "FCP_BACKUP";
  in_group(add(desc, "level", 'l', ARG_DOUBLE), "how").env = "FCP_LEVEL";
  multiple(add(desc, "exclude", 'x', ARG_STRING)).env = "FCP_EXCLUDE";
  // Options with and without a letter are handled by two generators. Joining their texts lets one
  // search by field find the branch of jobs, which has a letter, as well as that of mode, which
  // has none.
  const std::string branches =
      render(desc, generate_handle_option) + render(desc, generate_handle_no_short_option);
  const std::string step = render(desc, generate_environment_step);
  for (const char *name : {"jobs", "mode", "backup", "level"}) {
    SCOPED_TRACE(name);
    const std::string marker = std::string("&(args_info->") + name + "_arg)";
    const std::string arguments = call_arguments(step, "update_arg", marker);
    // This check must stand beside the comparison: call_arguments gives an empty string for a call
    // it cannot find, and two empty strings would pass as equal.
    EXPECT_NE(arguments.find("env_value"), std::string::npos) << arguments;
    EXPECT_EQ(arguments,
              replaced(call_arguments(branches, "update_arg", marker), "optarg", "env_value"));
  }
  // A multiple option collects its values in a list, exclude_list, instead of storing into its
  // args_info field, so the field marker used above would not find its call. There is one such
  // option, hence the first call in each text is the right one.
  EXPECT_NE(call_arguments(step, "update_multiple_arg_temp").find("&exclude_list,"),
            std::string::npos);
  EXPECT_EQ(call_arguments(step, "update_multiple_arg_temp"),
            replaced(call_arguments(branches, "update_multiple_arg_temp"), "optarg",
                     "env_value"));
}

TEST(EnvironmentStep, SkipsAndCountsGroupsAndModes) {
  description desc;
  desc.groups["how"] = Group{"", false};
  desc.modes["net"] = Mode{};
  desc.modes["local"] = Mode{};
  desc.modes["remote host"] = Mode{};
  in_group(add(desc, "copy", 'c'), "how").env = "FCP_COPY";
  quillet_option &quiet = add(desc, "quiet", 'q', ARG_FLAG);
  // The default is on, yet the expected code assigns env_state to the flag instead of turning the
  // flag over. A value that reads as off therefore gives off whatever the default is.
  quiet.flag_default = true;
  in_mode(quiet, "net").env = "FCP_QUIET";
  const std::string step = render(desc, generate_environment_step);
  // The whole text is compared, including the blanks on its empty lines. The option copy is
  // skipped once its group has a member, and counts itself in both structures. The option quiet
  // belongs to mode net, so it is skipped when local or remote host is in use, but not for net
  // itself. A switched off copy counts as not given, while a switched off quiet counts as given.
  EXPECT_EQ(step,
            "/* the options that no parse has given take the values of their\n"
            "   environment variables (not while a configuration file is read) */\n"
            "if (! additional_error)\n"
            "  {\n"
            "    char *env_value;\n"
            "    \n"
            "    env_value = getenv (\"FCP_COPY\");\n"
            "    if (env_value && *env_value && ! args_info->copy_given\n"
            "        && ! local_args_info.copy_given && ! args_info->how_group_counter)\n"
            "      {\n"
            "        int env_state = env_switch_state (env_value);\n"
            "    \n"
            "        if (env_state < 0)\n"
            "          {\n"
            "            env_value_rejected (\"FCP_COPY\", env_value, \"copy\", 'c');\n"
            "            goto failure;\n"
            "          }\n"
            "        if (env_state)\n"
            "          {\n"
            "            args_info->copy_given++;\n"
            "            local_args_info.copy_given++;\n"
            "            args_info->how_group_counter += 1;\n"
            "            local_args_info.how_group_counter += 1;\n"
            "          }\n"
            "      }\n"
            "    \n"
            "    env_value = getenv (\"FCP_QUIET\");\n"
            "    if (env_value && *env_value && ! args_info->quiet_given\n"
            "        && ! local_args_info.quiet_given && ! args_info->local_mode_counter"
            " && ! args_info->remote_host_mode_counter)\n"
            "      {\n"
            "        int env_state = env_switch_state (env_value);\n"
            "    \n"
            "        if (env_state < 0)\n"
            "          {\n"
            "            env_value_rejected (\"FCP_QUIET\", env_value, \"quiet\", 'q');\n"
            "            goto failure;\n"
            "          }\n"
            "        /* a flag is given in either state, so that nothing turns it over later */\n"
            "        args_info->quiet_flag = env_state;\n"
            "        args_info->quiet_given++;\n"
            "        local_args_info.quiet_given++;\n"
            "        args_info->net_mode_counter += 1;\n"
            "      }\n"
            "  }\n"
            "\n");
}

// The functions are the whole file's: a command's switch asks for the
// switch reader as the program's would.
TEST(EnvironmentFunctions, AreWrittenForWhatTheFileReads) {
  // An option without a variable must add nothing to either text. The same description then grows
  // step by step, so each change in the output comes from the one thing just added.
  description desc;
  add(desc, "name", 'n', ARG_STRING);
  EXPECT_EQ(render(desc, generate_environment_step), "");
  EXPECT_EQ(render(desc, generate_environment_functions), "");

  desc.options.back()->env = "P_NAME";
  const std::string typed_only = render(desc, generate_environment_functions);
  EXPECT_NE(typed_only.find("env_value_rejected (const char *variable"), std::string::npos);
  // A string needs no on or off reading, so the switch reader must stay out here; a static
  // function without a caller would draw a warning in the generated file.
  EXPECT_EQ(typed_only.find("env_switch_state"), std::string::npos);

  // The variable is set on the command's own description before the entry is moved into the list.
  // The outer description still has the string option alone, so the switch reader found below can
  // come from nowhere but the command.
  command_entry command{"sync", "", 3, description()};
  add(command.desc, "delete", 'd').env = "P_DELETE";
  desc.commands.push_back(std::move(command));
  const std::string with_switch = render(desc, generate_environment_functions);
  EXPECT_NE(with_switch.find("env_switch_state (const char *value)"), std::string::npos);
  EXPECT_NE(with_switch.find("env_value_rejected (const char *variable"), std::string::npos);
}

}  // namespace
