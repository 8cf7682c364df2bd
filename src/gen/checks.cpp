/*
 * Writes the C code that enforces a description's constraints in the generated parser. Each
 * generator walks the description's options, groups or modes, fills a skeleton record per check or
 * reset function, collects the records and writes them to the stream at the caller's indent. User
 * texts are escaped on the way: as literal contents when messages are translated, and for a printf
 * format as well in most messages that are not. Generated variable names come from var_name_of and
 * canonize_name, so they must match the names used by the rest of the generated source.
 */
#include "gen/checks.h"

#include <iterator>
#include <sstream>
#include <string>

#include "gen/option_storage.h"
#include "gen/unit_names.h"
#include "model/internal_error.h"
#include "model/option_facts.h"
#include "skels/source/checks.h"
#include "text/c_text.h"
#include "text/names.h"
#include "text/usage_text.h"

namespace {

// A user text placed inside a printf format of a literal.
std::string in_format(const std::string &text) { return literal_text(format_text(text)); }

// How messages name an option: "'--long'", followed by " ('-s')" when it has
// a short name.
std::string descriptor_of(const quillet_option &option) {
  std::string descriptor = "'--" + option.long_name.value_or("") + "'";
  if (option.short_name) descriptor += std::string(" ('-") + option.short_name + "')";
  return descriptor;
}

// The program name of the checks after the parse loop; the package name
// stands in for a missing one (an empty argument vector).
std::string loop_prog_name(const gen_context &ctx) {
  // The result is C source, not a name: the test runs in the generated program, and the
  // parentheses let it stand as one operand.
  return "(argv[0] ? argv[0] : " + ctx.names.package_macro_name + ")";
}

// Serves both group checks. `comparison` is the condition on the group's counter that raises the
// error, and `required` selects the wording alone: a count of 2 is reported with "One" for a
// required group and with "At most one" for an optional one.
group_option_gen_class group_check(const std::string &group, bool required, const char *comparison,
                                   const std::string &prog_name, const features &feat) {
  group_option_gen_class check;
  check.comparison = comparison;
  check.feat = feat;
  check.group_label = feat.translated ? literal_text(group) : in_format(group);
  check.group_var = canonize_name(group);
  check.required_text = required ? "One" : "At most one";
  check.prog_name_expr = prog_name;
  return check;
}

bool in_group(const quillet_option &option, const std::string &group) {
  return option.group_name && *option.group_name == group;
}

// Expects a name that exists in the description; a miss is an internal error and not a user's
// mistake. The reference points into `desc` and is valid as long as the option it holds.
const quillet_option &option_named(const description &desc, const std::string &long_name) {
  for (const auto &option : desc.options)
    if (option->long_name && *option->long_name == long_name) return *option;
  // The description's dependencies were checked against its options.
  QUILLET_INTERNAL_ERROR();
}

}  // namespace

void generate_handle_required(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments checks;
  for (const auto &option : ctx.desc.options) {
    if (!option->required && !option->multiple) continue;
    required_option_gen_class check;
    // An option of a mode is demanded only when that mode is in use. The text ends in "&& " so
    // that it can be put before another condition: a mode with the canonical name fast gives
    // "args_info->fast_mode_counter && ", and an option without a mode gives nothing.
    check.mode_condition =
        option->mode_name ? "args_info->" + canonize_name(*option->mode_name) + "_mode_counter && "
                          : std::string();
    check.var_name = var_name_of(*option);
    check.prog_name_expr = "prog_name";
    check.feat = ctx.feat;
    if (option->required) {
      check.occurrence_check = false;
      check.descriptor = ctx.feat.translated ? literal_text(descriptor_of(*option))
                                             : in_format(descriptor_of(*option));
      checks.add(check);
    }
    // Not an alternative to the branch above: an option that is both required and multiple adds
    // two checks, the one for its presence first.
    if (option->multiple) {
      check.occurrence_check = true;
      check.descriptor = literal_text(descriptor_of(*option));
      checks.add(check);
    }
  }
  // Only the lower bound is tested here; generate_handle_group tests the upper one. For a required
  // group a count of 0 fails here, 2 fails there and 1 passes both.
  for (const auto &group : ctx.desc.groups)
    if (group.second.required) checks.add(group_check(group.first, true, "== 0", "prog_name", ctx.feat));
  checks.write(stream, indent);
}

void generate_handle_group(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  const std::string prog_name = loop_prog_name(ctx);
  skel::fragments checks;
  // Optional groups are included, since no group may have a count above 1; an unused optional
  // group has 0 and passes.
  for (const auto &group : ctx.desc.groups)
    checks.add(group_check(group.first, group.second.required, "> 1", prog_name, ctx.feat));
  checks.write_lines(stream, indent);
}

void generate_handle_dependencies(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments checks;
  for (const auto &option : ctx.desc.options) {
    if (!option->depends_on) continue;
    dependant_option_gen_class check;
    check.dep_var = var_name_of(option_named(ctx.desc, *option->depends_on));
    check.feat = ctx.feat;
    // One function is chosen for both names, so that the two texts of a message are escaped alike.
    const auto placed = ctx.feat.translated ? literal_text : in_format;
    check.dep_name = placed(*option->depends_on);
    check.descriptor = placed(descriptor_of(*option));
    check.var_name = var_name_of(*option);
    check.prog_name_expr = "prog_name";
    checks.add(check);
  }
  checks.write_lines(stream, indent);
}

void generate_check_modes(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  if (!ctx.feat.has_mode_checks) return;
  const mode_option_map members = build_mode_option_map(ctx.desc.options);
  // Per mode, its options' given tests and names for check_modes.
  auto given_list = [&members](const std::string &mode) {
    std::string list;
    auto found = members.find(mode);
    if (found != members.end())
      for (const quillet_option *option : found->second)
        list += "args_info->" + var_name_of(*option) + "_given != 0, ";
    return list;
  };
  // Walks the same options in the same order as given_list, so that the nth name belongs to the
  // nth test. A change of order or a filter in one must be made in the other too.
  auto desc_list = [&members](const std::string &mode) {
    std::string list;
    auto found = members.find(mode);
    if (found != members.end())
      for (const quillet_option *option : found->second)
        list += "\"--" + literal_text(option->long_name.value_or("")) + "\", ";
    return list;
  };
  skel::fragments checks;
  // An empty line (of the indent's blanks) before the checks.
  checks.add_call([](std::ostream &out, unsigned) { out << "\n"; });
  // The inner loop starts after the outer one's mode, so each pair is checked once and no mode is
  // compared with itself: modes a, b and c give a-b, a-c and b-c.
  for (auto first = ctx.desc.modes.begin(); first != ctx.desc.modes.end(); ++first)
    for (auto second = std::next(first); second != ctx.desc.modes.end(); ++second) {
      check_modes_gen_class check;
      check.given_list1 = given_list(first->first);
      check.mode1 = canonize_name(first->first);
      check.desc_list1 = desc_list(first->first);
      check.given_list2 = given_list(second->first);
      check.mode2 = canonize_name(second->first);
      check.desc_list2 = desc_list(second->first);
      checks.add(check);
    }
  checks.write_lines(stream, indent);
}

bool group_reset_written(const description &desc, const std::string &group) {
  for (const auto &option : desc.options)
    if (in_group(*option, group) && !option->multiple) return true;
  return false;
}

void generate_reset_groups(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments resets;
  for (const auto &group : ctx.desc.groups) {
    const std::string &name = group.first;
    if (!group_reset_written(ctx.desc, name)) continue;
    reset_group_gen_class reset;
    reset.struct_name = ctx.names.struct_name;
    reset.group_var = canonize_name(name);
    reset.reset_name = group_reset_name(ctx.names, name);
    // Once a reset function is written it covers the whole group, multiple members included,
    // although those do not cause it to be written.
    for (const auto &option : ctx.desc.options)
      if (in_group(*option, name)) add_free_option(reset.free_members, *option);
    // Freeing and clearing are collected in separate parts of the record, hence the second walk
    // over the same members.
    for (const auto &option : ctx.desc.options)
      if (in_group(*option, name)) {
        add_clear_given(reset.clear_members, *option);
        add_clear_option(reset.clear_members, *option, ctx.names.scope_prefix);
      }
    resets.add(reset);
  }
  resets.write_lines(stream, indent);
}
