#include "gen/storage.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <string>

#include "model/internal_error.h"
#include "model/option_facts.h"
#include "skels/source/check_multiple_occurrences.h"
#include "skels/source/check_possible_values.h"
#include "skels/source/clear_arg.h"
#include "skels/source/clear_given.h"
#include "skels/source/counter_init.h"
#include "skels/source/file_save.h"
#include "skels/source/file_save_multiple.h"
#include "skels/source/free_list.h"
#include "skels/source/free_multiple.h"
#include "skels/source/free_string.h"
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

// A description text as the contents of a literal: the text keeps the C
// escapes it was written with; only its line breaks need escaping.
std::string literal_of(const std::string &text) {
  std::string contents;
  contents.reserve(text.size());
  for (char c : text) {
    if (c == '\n')
      contents += "\\n";
    else if (c == '\r')
      contents += "\\r";
    else
      contents += c;
  }
  return literal_text(contents);
}

// The text, without its leading blanks, is a C decimal constant: digits
// with an optional fraction and exponent, after an optional sign.
bool is_decimal_constant(const std::string &text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  auto digits = [&] {
    std::size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i - start;
  };
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

// A numeric default as a C expression of the option's type.  An empty text
// (which the conversion reads as 0) is 0; a floating default that is no
// decimal constant (inf, nan, a hexadecimal form) is converted at run time
// as an argument would be; a short or int default in the unsigned part of
// the range (a bit pattern such as 0xFFFF) gets a cast, so that the
// assignment does not warn.
std::string numeric_default(const quillet_option &option) {
  const std::string &text = *option.default_value;
  const int type = option.arg_type;
  if (text.empty()) return "0";
  if (is_floating_arg_type(type)) {
    if (is_decimal_constant(text)) return text;
    const char *conversion = type == ARG_LONGDOUBLE ? "strtold"
                             : type == ARG_FLOAT    ? "(float) strtod"
                                                    : "strtod";
    return std::string(conversion) + " (\"" + literal_of(text) + "\", 0)";
  }
  if (type == ARG_SHORT || type == ARG_INT) {
    errno = 0;
    char *end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 0);
    const long long signed_max = type == ARG_SHORT ? SHRT_MAX : INT_MAX;
    if (errno != ERANGE && value > signed_max)
      return std::string("(") + arg_types[type] + ") " + text;
  }
  return text;
}

bool has_default(const quillet_option &option) {
  return option.has_default && option.default_value;
}

// The default of a typed option as a C expression of its stored type.
std::string default_expression(const quillet_option &option) {
  switch (option.arg_type) {
    case ARG_STRING:
      return "\"" + literal_of(*option.default_value) + "\"";
    case ARG_ENUM:
      return enumerator_of(option, *option.default_value);
    default:
      return numeric_default(option);
  }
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

// The help and version options that the generated parser answers itself.
bool handled_automatically(const quillet_option &option, const gen_context &ctx) {
  const std::string &name = text_of(option.long_name);
  if (!ctx.options.no_help && !ctx.options.no_handle_help) {
    if (name == "help") return true;
    if (name == "full-help") return ctx.feat.has_hidden;
    if (name == "detailed-help") return ctx.feat.has_details;
  }
  return !ctx.options.no_version && !ctx.options.no_handle_version && name == "version";
}

}  // namespace

// Per-option pieces.

void generate_clear_given_option(std::ostream &stream, const quillet_option &option) {
  clear_given_gen_class given;
  given.struct_var = struct_var;
  given.var_name = var_name_of(option);
  given.in_group_multiple = option.multiple && option.group_name.has_value();
  given.generate_clear_given(stream, 0);
}

void generate_clear_arg_option(std::ostream &stream, unsigned indent,
                               const quillet_option &option) {
  const int type = option.arg_type;
  if (!is_valid_arg_type(type)) QUILLET_INTERNAL_ERROR();
  if (type == ARG_NO) return;
  clear_arg_gen_class clear;
  clear.var_name = var_name_of(option);
  clear.value_suffix = "arg";
  clear.value = "NULL";
  clear.write_orig = type != ARG_FLAG;
  clear.write_value = true;
  if (option.multiple) {
    // A multiple option's default is applied when its list is moved into
    // the structure.
  } else if (type == ARG_STRING) {
    if (has_default(option)) clear.value = "quillet_strdup (" + default_expression(option) + ")";
  } else if (type == ARG_FLAG) {
    clear.value_suffix = "flag";
    clear.value = option.flag_default == 1 ? "1" : "0";
  } else if (type == ARG_ENUM) {
    clear.value = has_default(option) ? default_expression(option) : clear.var_name + "__NULL";
  } else if (has_default(option)) {
    clear.value = default_expression(option);
  } else {
    clear.write_value = false;
  }
  clear.generate_clear_arg(stream, indent);
}

void generate_free_option(std::ostream &stream, unsigned indent, const quillet_option &option) {
  const int type = option.arg_type;
  if (!is_valid_arg_type(type)) QUILLET_INTERNAL_ERROR();
  if (type == ARG_NO || type == ARG_FLAG) return;
  if (option.multiple) {
    free_multiple_gen_class fragment;
    fragment.is_string = type == ARG_STRING;
    fragment.var_name = var_name_of(option);
    fragment.struct_var = struct_var;
    fragment.generate_free_multiple(stream, indent);
  } else {
    free_string_gen_class fragment;
    fragment.is_string = type == ARG_STRING;
    fragment.var_name = var_name_of(option);
    fragment.struct_var = struct_var;
    fragment.generate_free_string(stream, indent);
  }
}

// Callbacks of the source template.

void generate_given_init(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  const std::string blanks(indent, ' ');
  for (const auto &option : ctx.desc.options) {
    stream << blanks;
    generate_clear_given_option(stream, *option);
    stream << '\n';
  }
  generate_counter_init(ctx.desc.groups, "group", stream, indent);
  generate_counter_init(ctx.desc.modes, "mode", stream, indent);
}

void generate_clear_arg(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  for (const auto &option : ctx.desc.options) generate_clear_arg_option(stream, indent, *option);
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
  for (const auto &option : ctx.desc.options) generate_free_option(stream, indent, *option);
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
    fill.default_value = has_default(*option) ? default_expression(*option) : std::string();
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
    const std::string long_name = literal_of(text_of(option.long_name));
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

bool update_arg_needed(const gen_context &ctx) {
  for (const auto &option : ctx.desc.options)
    if (!handled_automatically(*option, ctx)) return true;
  return false;
}

void generate_generic_list_support(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  const features &f = ctx.feat;
  if (!f.has_multiple_options_with_type && !f.has_multiple_options_with_default) return;
  generic_list_gen_class list;
  list.has_int = f.has_arg_type[ARG_INT] || f.has_arg_type[ARG_ENUM];
  list.has_short = f.has_arg_type[ARG_SHORT];
  list.has_long = f.has_arg_type[ARG_LONG];
  list.has_float = f.has_arg_type[ARG_FLOAT];
  list.has_double = f.has_arg_type[ARG_DOUBLE];
  list.has_longdouble = f.has_arg_type[ARG_LONGDOUBLE];
  list.has_longlong = f.has_arg_type[ARG_LONGLONG];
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
  if (!update_arg_needed(ctx)) return;
  const bool *has = ctx.feat.has_arg_type;
  update_arg_gen_class update;
  update.parser_name = ctx.names.parser_name;
  update.has_values = ctx.feat.has_values;
  update.has_typed = ctx.feat.has_options_with_type;
  update.has_flag = has[ARG_FLAG];
  update.stores_values = update.has_typed || update.has_flag;
  update.has_string = has[ARG_STRING];
  update.has_int = has[ARG_INT];
  update.has_short = has[ARG_SHORT];
  update.has_long = has[ARG_LONG];
  update.has_float = has[ARG_FLOAT];
  update.has_double = has[ARG_DOUBLE];
  update.has_longdouble = has[ARG_LONGDOUBLE];
  update.has_longlong = has[ARG_LONGLONG];
  update.has_enum = has[ARG_ENUM];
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
  functions.has_short = has[ARG_SHORT];
  functions.has_long = has[ARG_LONG];
  functions.has_float = has[ARG_FLOAT];
  functions.has_double = has[ARG_DOUBLE];
  functions.has_longdouble = has[ARG_LONGDOUBLE];
  functions.has_longlong = has[ARG_LONGLONG];
  functions.has_string = has[ARG_STRING];
  write_lines(stream, indent, functions,
              &multiple_list_functions_gen_class::generate_multiple_list_functions);
}
