#include "gen/storage.h"

#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "gen/option_roles.h"
#include "gen/option_storage.h"
#include "model/internal_error.h"
#include "model/option_facts.h"
#include "skels/source/storage.h"
#include "text/c_text.h"
#include "text/help_text.h"
#include "text/names.h"

namespace {

const char *const struct_var = "args_info";

// A multiplicity bound as the generated parser stores it: 0 for none.
std::string bound_text(const std::optional<unsigned long long> &bound) {
  return std::to_string(bound.value_or(0));
}

// The name must match the one that check_tool_names enters for the same option, or its collision
// check would miss the array. An option without accepted values gives "0", a null pointer in C.
std::string values_array(const quillet_option &option, const gen_context &ctx) {
  if (!has_accepted_values(option)) return "0";
  return ctx.names.parser_name + "_" + var_name_of(option) + "_values";
}

// Multiple options without argument are only counted, so they need no list, no array and nothing
// to free.
bool is_multiple_with_type(const quillet_option &option) {
  return option.multiple && option.arg_type != ARG_NO;
}

// Writes one fragment as whole lines at `indent`.
template <class Fragment>
void write_lines(std::ostream &stream, unsigned indent, Fragment fragment) {
  skel::fragments().add(std::move(fragment)).write_lines(stream, indent);
}

// One counter per key of `registry` (groups or modes), in key order.
template <class Registry>
void add_counter_inits(skel::fragments &list, const Registry &registry, const char *kind) {
  counter_init_gen_class counter;
  counter.struct_var = struct_var;
  counter.kind = kind;
  for (const auto &entry : registry) {
    counter.name = canonize_name(entry.first);
    list.add(counter);
  }
}

// Where each option's help pointer points: the index of its own line in
// the help array that init_args_info reads, as the help-line list of that
// array's view places it; none for an option that the view leaves out (a
// hidden option under --strict-hidden).
struct help_pointer {
  bool has_line = false;
  // Stays 0 when has_line is false, so it means nothing without that flag.
  std::size_t index = 0;
};

std::vector<help_pointer> help_pointers(const gen_context &ctx) {
  // The array is the detailed view when there are details, else the full
  // view when there are hidden options, else the plain one.
  const bool show_details = ctx.feat.has_details;
  const bool show_hidden = ctx.feat.has_details || ctx.feat.has_hidden;
  std::vector<help_line_origin> origins;
  generate_help_option_list(ctx.desc.options, ctx.desc.groups, ctx.desc.modes,
                            ctx.options.strict_hidden, ctx.options.show_required, show_hidden,
                            show_details, &origins);
  std::unordered_map<const quillet_option *, std::size_t> line_of;
  for (std::size_t line = 0; line < origins.size(); ++line)
    if (origins[line].kind == help_line_kind::option) line_of[origins[line].option] = line;

  std::vector<help_pointer> pointers;
  for (const auto &entry : ctx.desc.options) {
    help_pointer pointer;
    const auto found = line_of.find(entry.get());
    if (found != line_of.end()) {
      pointer.has_line = true;
      pointer.index = found->second;
    }
    pointers.push_back(pointer);
  }
  return pointers;
}

// The choice must agree with help_pointers, whose indexes are valid only for this array: details
// come first, then hidden options, then the plain help.
std::string help_array_name(const gen_context &ctx) {
  const std::string &s = ctx.names.struct_name;
  if (ctx.feat.has_details) return s + "_detailed_help";
  if (ctx.feat.has_hidden) return s + "_full_help";
  return s + "_help";
}

}  // namespace


// Callbacks of the source template.

void generate_given_init(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments lines;
  for (const auto &option : ctx.desc.options) add_clear_given(lines, *option);
  add_counter_inits(lines, ctx.desc.groups, "group");
  add_counter_inits(lines, ctx.desc.modes, "mode");
  lines.write_lines(stream, indent);
}

void generate_clear_arg(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments lines;
  for (const auto &option : ctx.desc.options)
    add_clear_option(lines, *option, ctx.names.scope_prefix);
  lines.write(stream, indent);
}

void generate_init_args_info(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  const std::vector<help_pointer> pointers = help_pointers(ctx);
  const std::string array = help_array_name(ctx);
  skel::fragments lines;
  for (std::size_t i = 0; i < ctx.desc.options.size(); ++i) {
    const quillet_option &option = *ctx.desc.options[i];
    init_args_info_gen_class init;
    init.var_name = var_name_of(option);
    init.help_array = pointers[i].has_line ? array : std::string();
    init.help_index = std::to_string(pointers[i].index);
    init.multiple = option.multiple;
    init.multiple_min = bound_text(option.occurrences.min);
    init.multiple_max = bound_text(option.occurrences.max);
    lines.add(init);
  }
  lines.write(stream, indent);
}

void generate_free(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments lines;
  for (const auto &option : ctx.desc.options) add_free_option(lines, *option);
  lines.write(stream, indent);
}

void generate_list_def(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments lines;
  multiple_opt_list_gen_class list;
  for (const auto &option : ctx.desc.options) {
    if (!is_multiple_with_type(*option)) continue;
    list.var_name = var_name_of(*option);
    lines.add(list);
  }
  lines.write_lines(stream, indent);
}

void generate_list_free(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments lines;
  free_list_gen_class list;
  for (const auto &option : ctx.desc.options) {
    if (!is_multiple_with_type(*option)) continue;
    list.var_name = var_name_of(*option);
    list.is_string = option->arg_type == ARG_STRING;
    lines.add(list);
  }
  lines.write(stream, indent);
}

void generate_multiple_fill_array(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments lines;
  // Only an option with a default has something left to do when the call
  // ends (update_multiple_arg): the others' values are appended in place.
  for (const auto &option : ctx.desc.options) {
    if (!is_multiple_with_type(*option) || !option->default_value) continue;
    const arg_type_code type = option->arg_type;
    if (!is_valid_arg_type(type)) QUILLET_INTERNAL_ERROR();
    multiple_fill_array_gen_class fill;
    fill.var_name = var_name_of(*option);
    fill.arg_type = arg_type_constants[type];
    fill.type_name = arg_types_names[type];
    fill.default_value =
        option->default_value ? default_expression(*option, ctx.names.scope_prefix) : std::string();
    lines.add(fill);
  }
  lines.write_lines(stream, indent);
}

void generate_update_multiple_given(std::ostream &stream, unsigned indent,
                                    const gen_context &ctx) {
  skel::fragments lines;
  update_given_gen_class update;
  for (const auto &option : ctx.desc.options) {
    if (!option->multiple) continue;
    update.var_name = var_name_of(*option);
    lines.add(update);
  }
  lines.write_lines(stream, indent);
}

void generate_string_defaults_check(std::ostream &stream, unsigned indent,
                                    const gen_context &ctx) {
  string_defaults_check_gen_class check;
  check.feat = ctx.feat;
  string_default_lost_gen_class lost;
  for (const auto &option : ctx.desc.options) {
    if (option->arg_type != ARG_STRING || option->multiple || !option->default_value) continue;
    lost.var_name = var_name_of(*option);
    check.lost.add(lost);
  }
  skel::fragments lines;
  if (!check.lost.empty()) lines.add(check);
  lines.write_lines(stream, indent);
}

void generate_file_save_loop(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments lines;
  for (const auto &entry : ctx.desc.options) {
    const quillet_option &option = *entry;
    const std::string var = var_name_of(option);
    const std::string long_name = literal_text(text_of(option.long_name));
    const bool has_arg = is_typed(option);
    if (option.multiple) {
      file_save_multiple_gen_class save;
      save.has_arg = option.arg_type != ARG_NO;
      save.long_name = long_name;
      save.var_name = var;
      save.values_array = values_array(option, ctx);
      lines.add(save);
    } else {
      file_save_gen_class save;
      save.given_field = std::string(struct_var) + "->" + var + "_given";
      save.orig_field = has_arg ? std::string(struct_var) + "->" + var + "_orig" : "0";
      save.long_name = long_name;
      save.values_array = values_array(option, ctx);
      if (option.arg_type == ARG_FLAG && option.env) {
        save.flag_field = std::string(struct_var) + "->" + var + "_flag";
        save.flag_default = option.flag_default.value_or(false) ? "1" : "0";
      }
      lines.add(save);
    }
  }
  lines.write(stream, indent);
}

// The value conversion and storage functions.

void generate_generic_list_support(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  const features &f = ctx.feat;
  if (!f.has_multiple_options_with_type && !f.has_multiple_options_with_default) return;
  generic_list_gen_class list;
  list.feat = f;
  list.has_int = f.has_arg_type[ARG_INT] || f.has_arg_type[ARG_ENUM];
  write_lines(stream, indent, list);
}

void generate_check_possible_values(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  if (!ctx.feat.has_values) return;
  write_lines(stream, indent, check_possible_values_gen_class());
}

void generate_multiple_token_functions(std::ostream &stream, unsigned indent,
                                       const gen_context &ctx) {
  if (!ctx.feat.has_multiple_options_with_type) return;
  write_lines(stream, indent, multiple_arg_token_gen_class());
}

void generate_check_multiple_occurrences(std::ostream &stream, unsigned indent,
                                         const gen_context &ctx) {
  if (!ctx.feat.has_multiple_options) return;
  check_multiple_occurrences_gen_class check;
  check.feat = ctx.feat;
  write_lines(stream, indent, check);
}

// Written where the source's condition asks for it: when some parser of the
// file stores through update_arg (uses_update_arg of each).
void generate_update_arg(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  const bool *has = ctx.feat.has_arg_type;
  update_arg_gen_class update;
  update.feat = ctx.feat;
  update.parser_name = ctx.names.parser_name;
  update.stores_values = ctx.feat.has_options_with_type || has[ARG_FLAG];
  update.has_int_or_short = has[ARG_INT] || has[ARG_SHORT];
  for (int type = ARG_INT; type <= ARG_LONGLONG; ++type)
    if (has[type]) update.has_numeric = true;
  write_lines(stream, indent, update);
}

void generate_multiple_list_functions(std::ostream &stream, unsigned indent,
                                      const gen_context &ctx) {
  if (!ctx.feat.has_multiple_options_with_type) return;
  const bool *has = ctx.feat.has_multiple_arg_type;
  multiple_list_functions_gen_class functions;
  functions.feat = ctx.feat;
  functions.parser_name = ctx.names.parser_name;
  functions.has_int_array = has[ARG_INT] || has[ARG_ENUM];
  write_lines(stream, indent, functions);
}
