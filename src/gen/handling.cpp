#include "gen/handling.h"

#include <sstream>
#include <string>

#include "gen/commands.h"
#include "gen/option_roles.h"
#include "gen/ranges.h"
#include "gen/unit_names.h"
#include "model/internal_error.h"
#include "model/option_facts.h"
#include "skels/source/handling.h"
#include "text/c_text.h"
#include "text/names.h"

namespace {

// What the parse loop does with an option.
enum class branch {
  ordinary,
  help,               // prints a help and ends the program
  help_returns,       // a help the program handles itself: stored, then return
  version,            // prints the version and ends the program
  version_returns,    // the version, handled by the program itself
};

branch branch_of(const quillet_option &option, const gen_context &ctx) {
  if (is_help_option(option, ctx))
    return ctx.options.no_handle_help ? branch::help_returns : branch::help;
  if (is_version_option(option, ctx))
    return ctx.options.no_handle_version ? branch::version_returns : branch::version;
  return branch::ordinary;
}

std::string short_opt_of(const quillet_option &option) {
  return option.short_name ? std::string(1, option.short_name) : std::string("-");
}

// The text that a bare optional argument stands for, read as an argument
// would be.  An empty numeric default is the 0 its author wrote, while an
// empty argument is no number: the parser reads "0" for it.
std::string default_literal(const quillet_option &option) {
  if (!option.default_value) return "0";
  if (option.default_value->empty() && is_numeric_arg_type(option.arg_type)) return "\"0\"";
  return "\"" + literal_text(*option.default_value) + "\"";
}

// The frees of every temporary list and the return of a help or version
// option that the program handles itself.
std::string early_return_code(const gen_context &ctx) {
  skel::fragments lines;
  early_return_gen_class fragment;
  fragment.parser_name = ctx.names.parser_name;
  // A command's parser scopes its names; the program's does not.
  const bool command_parser = !ctx.names.scope_prefix.empty();
  fragment.result = command_parser ? command_help_result : "0";
  fragment.free_list = true;
  for (const auto &option : ctx.desc.options) {
    if (!option->multiple || option->arg_type == ARG_NO) continue;
    fragment.list_name = var_name_of(*option) + "_list";
    fragment.string_list = option->arg_type == ARG_STRING;
    lines.add(fragment);
  }
  fragment.free_list = false;
  lines.add(fragment);
  std::ostringstream code;
  lines.write(code, 0);
  return code.str();
}

// The fields of an ordinary branch, taken from the option itself.
generic_option_gen_class ordinary_fields(const quillet_option &option, const gen_context &ctx,
                                         bool with_short) {
  if (!is_valid_arg_type(option.arg_type)) QUILLET_INTERNAL_ERROR();
  generic_option_gen_class fields;
  const std::string &var = var_name_of(option);
  fields.long_name = literal_text(text_of(option.long_name));
  fields.short_opt = short_opt_of(option);
  fields.description = comment_text(text_of(option.description));
  fields.var_name = var;
  fields.values_array =
      has_accepted_values(option) ? ctx.names.parser_name + "_" + var + "_values" : "0";
  fields.default_value = default_literal(option);
  fields.arg_type = arg_type_constants[option.arg_type];
  if (option.group_name) {
    fields.in_group = true;
    fields.group_name = canonize_name(*option.group_name);
    fields.group_reset = group_reset_name(ctx.names, *option.group_name);
  } else if (option.mode_name) {
    fields.in_mode = true;
    fields.group_name = canonize_name(*option.mode_name);
  }
  fields.has_type = option.arg_type != ARG_NO;
  fields.multiple = option.multiple;
  fields.list_name = option.multiple ? var + "_list" : "args_info";
  fields.has_short = with_short;
  const std::string range = range_argument(option, ctx);
  fields.range = range.empty() ? range : ", " + range;
  return fields;
}

// A help or version option that the program handles itself: an ordinary
// branch under the option's own names and its fixed description, ending
// with the early return.
void make_returning(generic_option_gen_class &fields, const quillet_option &option,
                    const gen_context &ctx) {
  const std::string &name = *option.long_name;
  if (name == "full-help") {
    fields.description = "Print help, including hidden options, and exit";
  } else if (name == "detailed-help") {
    fields.description = "Print help, including all details and hidden options, and exit";
  } else if (name == "version") {
    fields.description = "Print version and exit";
  } else {
    fields.description = "Print help and exit";
  }
  fields.extra_code = early_return_code(ctx);
}

// A help or version branch, which ends the program, and the empty line
// after it.
template <class Branch>
skel::callback followed_by_empty_line(Branch branch) {
  return [branch](std::ostream &out, unsigned indent) {
    branch.write(out, indent);
    out << "\n\n";
  };
}

void handle_options(std::ostream &stream, unsigned indent, const gen_context &ctx,
                    bool with_short) {
  skel::fragments branches;
  bool last_ordinary = false;
  bool ordinary_written = false;
  // the index of each option's entry in long_options, which lists every
  // option in the same order
  unsigned index = 0;
  for (const auto &entry : ctx.desc.options) {
    const quillet_option &option = *entry;
    const std::string option_index = std::to_string(index++);
    if ((option.short_name != 0) != with_short) continue;
    last_ordinary = false;
    const branch kind = branch_of(option, ctx);
    if (kind == branch::help) {
      handle_help_gen_class help;
      help.parser_name = ctx.names.parser_name;
      help.detailed = *option.long_name == "detailed-help";
      help.full = *option.long_name == "full-help";
      if (option.short_name) help.short_opt = short_opt_of(option);
      help.description = comment_text(text_of(option.description));
      help.option_index = option_index;
      branches.add_call(followed_by_empty_line(help));
      continue;
    }
    if (kind == branch::version) {
      handle_version_gen_class version;
      version.parser_name = ctx.names.parser_name;
      version.short_v = option.short_name == 'V';
      version.option_index = option_index;
      branches.add_call(followed_by_empty_line(version));
      continue;
    }
    generic_option_gen_class fields = ordinary_fields(option, ctx, with_short);
    if (kind != branch::ordinary) make_returning(fields, option, ctx);
    if (!with_short) fields.else_prefix = ordinary_written ? "else " : "";
    fields.option_index = option_index;
    branches.add(fields);
    ordinary_written = true;
    last_ordinary = true;
  }
  // `case 0` ends with the template's own break, so that it never runs on
  // into the case after it, also when it holds only help branches or none;
  // after an ordinary branch a line of the indent's blanks stands before it.
  if (!with_short && last_ordinary)
    branches.add_call([](std::ostream &out, unsigned) { out << "\n"; });
  branches.write_lines(stream, indent);
}

}  // namespace

// An entry without a short name has the value 257 plus its index in the
// table: getopt_long takes an abbreviation that several entries share for
// the first of them only when they agree in argument kind, flag and value,
// so each such option needs a value of its own to have that abbreviation
// reported as ambiguous.  No such value is a character, nor the 256 that the
// parse function primes optopt with; the parse loop maps every value above
// 256 back onto `case 0`, whose branches compare the index of the entry
// (option_index), as cheap as a compare of that value and without one of the
// long name.
void generate_long_option_struct(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments entries;
  long_option_gen_class entry;
  unsigned index = 0;
  for (const auto &option : ctx.desc.options) {
    entry.long_only_value = std::to_string(257 + index++);
    entry.long_name = literal_text(text_of(option->long_name));
    if (option->arg_type == ARG_NO || option->arg_type == ARG_FLAG)
      entry.has_arg = "0";
    else
      entry.has_arg = option->arg_optional ? "2" : "1";
    entry.short_opt = option->short_name ? std::string(1, option->short_name) : std::string();
    entries.add(entry);
  }
  entries.write_lines(stream, indent);
}

std::string generate_getopt_string(const gen_context &ctx) {
  // A program with commands reads its own options only up to the command
  // word: "+" stops getopt at the first word that is no option.
  std::string optstring = ctx.desc.commands.empty() ? "" : "+";
  for (const auto &option : ctx.desc.options) {
    if (!option->short_name) continue;
    optstring += option->short_name;
    if (is_typed(*option)) {
      optstring += ':';
      if (option->arg_optional) optstring += ':';
    }
  }
  return literal_text(optstring);
}

generic_option_gen_class branch_fields(const quillet_option &option, const gen_context &ctx) {
  return ordinary_fields(option, ctx, option.short_name != 0);
}

void generate_handle_option(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  handle_options(stream, indent, ctx, true);
}

void generate_handle_no_short_option(std::ostream &stream, unsigned indent,
                                     const gen_context &ctx) {
  handle_options(stream, indent, ctx, false);
}
