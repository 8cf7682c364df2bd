#include "gen/storage.h"

#include <sstream>
#include <string>

#include "gen/option_roles.h"
#include "gen/option_storage.h"
#include "model/internal_error.h"
#include "model/option_facts.h"
#include "skels/source/check_multiple_occurrences.h"
#include "skels/source/check_possible_values.h"
#include "skels/source/counter_init.h"
#include "skels/source/file_save.h"
#include "skels/source/file_save_multiple.h"
#include "skels/source/free_list.h"
#include "skels/source/generic_list.h"
#include "skels/source/init_args_info.h"
#include "skels/source/multiple_arg_token.h"
#include "skels/source/multiple_fill_array.h"
#include "skels/source/multiple_list_functions.h"
#include "skels/source/multiple_opt_list.h"
#include "skels/source/update_arg.h"
#include "skels/source/update_given.h"
#include "text/c_text.h"
#include "text/names.h"

namespace {

const char *const struct_var = "args_info";

const std::string &text_of(const maybe_text &text) {
  static const std::string none;
  return text ? *text : none;
}

// A multiplicity bound as a decimal constant without leading zeros.
std::string bound_text(const maybe_text &bound) {
  const std::string &text = text_of(bound);
  const std::size_t first = text.find_first_not_of('0');
  if (first == std::string::npos) return "0";
  return text.substr(first);
}

std::string values_array(const quillet_option &option, const gen_context &ctx) {
  if (!has_accepted_values(option)) return "0";
  return ctx.names.parser_name + "_" + var_name_of(option) + "_values";
}

bool is_multiple_with_type(const quillet_option &option) {
  return option.multiple && option.arg_type != ARG_NO;
}

// Writes a fixed text rendered at indent 0 as whole lines at `indent`.
template <class Template, class Method>
void write_lines(std::ostream &stream, unsigned indent, const Template &fragment, Method method) {
  std::ostringstream text;
  (fragment.*method)(text, 0);
  const std::string rendered = text.str();
  const std::string blanks(indent, ' ');
  std::size_t start = 0;
  while (start < rendered.size()) {
    std::size_t newline = rendered.find('\n', start);
    if (newline == std::string::npos) newline = rendered.size();
    if (newline > start) stream << blanks;
    stream.write(rendered.data() + start, static_cast<std::streamsize>(newline - start));
    stream << '\n';
    start = newline + 1;
  }
}

// One line per key of `registry` (groups or modes), in key order.
template <class Registry>
void generate_counter_init(const Registry &registry, const char *kind, std::ostream &stream,
                           unsigned indent) {
  const std::string blanks(indent, ' ');
  counter_init_gen_class counter;
  counter.struct_var = struct_var;
  counter.kind = kind;
  for (const auto &entry : registry) {
    counter.name = canonize_name(entry.first);
    stream << blanks;
    counter.generate_counter_init(stream, 0);
    stream << '\n';
  }
}

// Where each option's help pointer points: the index of its own line in
// the help array that init_args_info reads, counted with the rules of the
// help-line list for that array's view; none for an option that the view
// leaves out (a hidden option under --strict-hidden).
struct help_pointer {
  bool has_line = false;
  std::size_t index = 0;
};

std::vector<help_pointer> help_pointers(const gen_context &ctx) {
  bool show_hidden = ctx.feat.has_details || ctx.feat.has_hidden;
  const bool show_details = ctx.feat.has_details;
  if (ctx.options.strict_hidden) show_hidden = false;

  std::vector<help_pointer> pointers;
  std::size_t count = 0;
  maybe_text previous_section, previous_group, previous_mode;
  for (const auto &entry : ctx.desc.options) {
    const quillet_option &option = *entry;
    const bool visible = !option.hidden || show_hidden;
    if (option.section && option.section != previous_section &&
        (visible || option.text_before || option.text_after)) {
      previous_section = option.section;
      count += option.section_desc ? 2 : 1;
    }
    if (option.group_name && option.group_name != previous_group) {
      previous_group = option.group_name;
      ++count;
    }
    if (option.mode_name && option.mode_name != previous_mode) {
      previous_mode = option.mode_name;
      ++count;
    }
    if (option.text_before) ++count;
    help_pointer pointer;
    if (visible) {
      pointer.has_line = true;
      pointer.index = count++;
      if (option.details && show_details) ++count;
    }
    if (option.text_after) ++count;
    pointers.push_back(pointer);
  }
  return pointers;
}

std::string help_array_name(const gen_context &ctx) {
  const std::string &s = ctx.names.struct_name;
  if (ctx.feat.has_details) return s + "_detailed_help";
  if (ctx.feat.has_hidden) return s + "_full_help";
  return s + "_help";
}

}  // namespace


// Callbacks of the source template.

void generate_given_init(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  const std::string blanks(indent, ' ');
  for (const auto &option : ctx.desc.options) {
    stream << blanks;
    write_clear_given(stream, 0, *option, ctx);
  }
  generate_counter_init(ctx.desc.groups, "group", stream, indent);
  generate_counter_init(ctx.desc.modes, "mode", stream, indent);
}

void generate_clear_arg(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  for (const auto &option : ctx.desc.options) write_clear_option(stream, indent, *option, ctx);
}

void generate_init_args_info(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  const std::vector<help_pointer> pointers = help_pointers(ctx);
  const std::string array = help_array_name(ctx);
  init_args_info_gen_class init;
  for (std::size_t i = 0; i < ctx.desc.options.size(); ++i) {
    const quillet_option &option = *ctx.desc.options[i];
    init.var_name = var_name_of(option);
    init.help_array = pointers[i].has_line ? array : std::string();
    init.help_index = std::to_string(pointers[i].index);
    init.multiple = option.multiple;
    init.multiple_min = bound_text(option.multiple_min);
    init.multiple_max = bound_text(option.multiple_max);
    init.generate_init_args_info(stream, indent);
  }
}

void generate_free(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  for (const auto &option : ctx.desc.options) write_free_option(stream, indent, *option, ctx);
}

void generate_list_def(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  const std::string blanks(indent, ' ');
  multiple_opt_list_gen_class list;
  for (const auto &option : ctx.desc.options) {
    if (!is_multiple_with_type(*option)) continue;
    list.var_name = var_name_of(*option);
    stream << blanks;
    list.generate_multiple_opt_list(stream, 0);
    stream << '\n';
  }
}

void generate_list_free(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  free_list_gen_class list;
  for (const auto &option : ctx.desc.options) {
    if (!is_multiple_with_type(*option)) continue;
    list.var_name = var_name_of(*option);
    list.is_string = option->arg_type == ARG_STRING;
    list.generate_free_list(stream, indent);
  }
}

void generate_multiple_fill_array(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  const std::string blanks(indent, ' ');
  multiple_fill_array_gen_class fill;
  for (const auto &option : ctx.desc.options) {
    if (!is_multiple_with_type(*option)) continue;
    const int type = option->arg_type;
    if (!is_valid_arg_type(type)) QUILLET_INTERNAL_ERROR();
    fill.var_name = var_name_of(*option);
    fill.arg_type = arg_type_constants[type];
    fill.type_name = arg_types_names[type];
    const bool has_default = option->has_default && option->default_value;
    fill.default_value = has_default ? default_expression(*option) : std::string();
    stream << blanks;
    fill.generate_multiple_fill_array(stream, indent);
    stream << '\n';
  }
}

void generate_update_multiple_given(std::ostream &stream, unsigned indent,
                                    const gen_context &ctx) {
  if (!ctx.feat.has_multiple_options) return;
  const std::string blanks(indent, ' ');
  stream << '\n';
  update_given_gen_class update;
  for (const auto &option : ctx.desc.options) {
    if (!option->multiple) continue;
    update.var_name = var_name_of(*option);
    stream << blanks;
    update.generate_update_given(stream, indent);
    stream << '\n';
  }
}

void generate_file_save_loop(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  for (const auto &entry : ctx.desc.options) {
    const quillet_option &option = *entry;
    const std::string var = var_name_of(option);
    const std::string long_name = literal_text(text_of(option.long_name));
    const bool has_arg = option.arg_type != ARG_NO && option.arg_type != ARG_FLAG;
    if (option.multiple) {
      file_save_multiple_gen_class save;
      save.has_arg = option.arg_type != ARG_NO;
      save.long_name = long_name;
      save.var_name = var;
      save.values_array = values_array(option, ctx);
      save.generate_file_save_multiple(stream, indent);
    } else {
      file_save_gen_class save;
      save.given_field = std::string(struct_var) + "->" + var + "_given";
      save.orig_field = has_arg ? std::string(struct_var) + "->" + var + "_orig" : "0";
      save.long_name = long_name;
      save.values_array = values_array(option, ctx);
      save.generate_file_save(stream, indent);
    }
  }
}

// The value conversion and storage functions.

namespace {

// The flags of the number types other than int, which every conversion
// template has: each type's code is written only when an option has it.
template <class Template>
void set_number_types(Template &fragment, const bool *has) {
  fragment.has_short = has[ARG_SHORT];
  fragment.has_long = has[ARG_LONG];
  fragment.has_float = has[ARG_FLOAT];
  fragment.has_double = has[ARG_DOUBLE];
  fragment.has_longdouble = has[ARG_LONGDOUBLE];
  fragment.has_longlong = has[ARG_LONGLONG];
}

}  // namespace

void generate_generic_list_support(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  const features &f = ctx.feat;
  if (!f.has_multiple_options_with_type && !f.has_multiple_options_with_default) return;
  generic_list_gen_class list;
  list.has_int = f.has_arg_type[ARG_INT] || f.has_arg_type[ARG_ENUM];
  set_number_types(list, f.has_arg_type);
  list.with_list = f.has_multiple_options_with_type;
  write_lines(stream, indent, list, &generic_list_gen_class::generate_generic_list);
}

void generate_check_possible_values(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  if (!ctx.feat.has_values) return;
  write_lines(stream, indent, check_possible_values_gen_class(),
              &check_possible_values_gen_class::generate_check_possible_values);
}

void generate_multiple_token_functions(std::ostream &stream, unsigned indent,
                                       const gen_context &ctx) {
  if (!ctx.feat.has_multiple_options_with_type) return;
  write_lines(stream, indent, multiple_arg_token_gen_class(),
              &multiple_arg_token_gen_class::generate_multiple_arg_token);
}

void generate_check_multiple_occurrences(std::ostream &stream, unsigned indent,
                                         const gen_context &ctx) {
  if (!ctx.feat.has_multiple_options) return;
  write_lines(stream, indent, check_multiple_occurrences_gen_class(),
              &check_multiple_occurrences_gen_class::generate_check_multiple_occurrences);
}

void generate_update_arg(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  if (!uses_update_arg(ctx)) return;
  const bool *has = ctx.feat.has_arg_type;
  update_arg_gen_class update;
  update.parser_name = ctx.names.parser_name;
  update.has_values = ctx.feat.has_values;
  update.has_typed = ctx.feat.has_options_with_type;
  update.has_flag = has[ARG_FLAG];
  update.stores_values = update.has_typed || update.has_flag;
  update.has_string = has[ARG_STRING];
  update.has_int = has[ARG_INT];
  set_number_types(update, has);
  update.has_enum = has[ARG_ENUM];
  update.has_int_or_short = has[ARG_INT] || has[ARG_SHORT];
  for (int type = ARG_INT; type <= ARG_LONGLONG; ++type)
    if (has[type]) update.has_numeric = true;
  write_lines(stream, indent, update, &update_arg_gen_class::generate_update_arg);
}

void generate_multiple_list_functions(std::ostream &stream, unsigned indent,
                                      const gen_context &ctx) {
  if (!ctx.feat.has_multiple_options_with_type) return;
  bool has[ARG_TYPE_COUNT] = {};
  for (const auto &option : ctx.desc.options)
    if (is_multiple_with_type(*option) && is_valid_arg_type(option->arg_type))
      has[option->arg_type] = true;
  multiple_list_functions_gen_class functions;
  functions.parser_name = ctx.names.parser_name;
  functions.has_int = has[ARG_INT];
  functions.has_enum = has[ARG_ENUM];
  functions.has_int_array = has[ARG_INT] || has[ARG_ENUM];
  set_number_types(functions, has);
  functions.has_string = has[ARG_STRING];
  write_lines(stream, indent, functions,
              &multiple_list_functions_gen_class::generate_multiple_list_functions);
}
