#include "gen/ranges.h"

#include "gen/option_storage.h"
#include "model/option_facts.h"
#include "model/value_range.h"
#include "skels/source/ranges.h"
#include "text/c_text.h"

namespace {

// A bound as a C expression of the option's type; empty when the test
// leaves it out: no bound, or an integer one that every value lies within
// (comparing with it would only make compilers warn).  An integer is written
// in decimal, the lowest value of its type as a difference, since its digits
// alone would be a constant of a wider or an unsigned type.
std::string bound_expression(const maybe_text &bound, arg_type_code type, bool is_min) {
  if (!bound || bound_holds_every_value(*bound, type, is_min)) return std::string();
  if (is_floating_arg_type(type)) return numeric_default(*bound, type);
  const long long value = converted_value(*bound, type).value_or(numeric_value()).whole;
  if (value == limits_of(type).lowest) return "(" + std::to_string(value + 1) + " - 1)";
  return std::to_string(value);
}

std::string range_name(const quillet_option &option, const gen_context &ctx) {
  return ctx.names.parser_name + "_" + var_name_of(option) + "_range";
}

}  // namespace

std::string range_argument(const quillet_option &option, const gen_context &ctx) {
  if (!file_features_of(ctx).has_ranges) return std::string();
  return range_needs_test(option) ? "&" + range_name(option, ctx) : "0";
}

void generate_value_ranges(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  skel::fragments ranges;
  for (const auto &entry : ctx.desc.options) {
    const quillet_option &option = *entry;
    if (!range_needs_test(option)) continue;
    const arg_type_code type = option.arg_type;
    option_range_gen_class range;
    range.long_name = comment_text(text_of(option.long_name));
    range.test_name = ctx.names.parser_name + "_" + var_name_of(option) + "_range_holds";
    range.range_name = range_name(option, ctx);
    range.c_type = arg_types[type];
    range.longlong = type == ARG_LONGLONG;
    range.min = bound_expression(option.min_value, type, true);
    range.max = bound_expression(option.max_value, type, false);
    range.bounds = literal_text(value_range_text(option));
    range.translated = ctx.feat.translated;
    if (option.min_value) range.min_text = literal_text(*option.min_value);
    if (option.max_value) range.max_text = literal_text(*option.max_value);
    ranges.add(range);
  }
  ranges.write_lines(stream, indent);
}
