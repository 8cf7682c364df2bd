/*
 * Ties the member names that templates write to the values of two structures, features and
 * generated_names. Some entries are pointers to members; others are functions that compute a value
 * from a features object, because an array element has no pointer to member and the translation
 * texts are chosen by a flag. Each table is a function-local static, built on the first call and
 * shared by later ones.
 */
#include "skels/bound_values.h"

namespace {

// The type code is a template argument, so has_arg<ARG_INT> is a function of its own that takes
// only the features, as a table entry must. The code has to be below ARG_TYPE_COUNT, the size of
// the array.
template <int type>
bool has_arg(const features &f) {
  return f.has_arg_type[type];
}

template <int type>
bool multiple_arg(const features &f) {
  return f.has_multiple_arg_type[type];
}

// The calls that pass a fixed text of a translated parser through its
// catalogue at print time (the functions of the source's frame): a
// template writes ${feat.tr_format}"..."${feat.tr_end} around a printf
// format and ${feat.tr_text}"..."${feat.tr_end} around a text printed as
// an argument; without the gettext statement the three are empty and the
// literal stands alone, as it always has.
const std::string &no_call() {
  // The callers return references, so the empty text needs an object that outlives the call.
  static const std::string none;
  return none;
}

// With translation on, ${feat.tr_format}"%s"${feat.tr_end} renders as quillet_translated_format
// ("%s"). The function name also stands in fixed_code_names(), so a new name here needs a change
// there too.
const std::string &format_call(const features &f) {
  static const std::string call = "quillet_translated_format (";
  return f.translated ? call : no_call();
}

const std::string &text_call(const features &f) {
  static const std::string call = "quillet_translated (";
  return f.translated ? call : no_call();
}

// Tests the same flag as the two opening calls, so the parentheses balance in both cases.
const std::string &call_end(const features &f) {
  static const std::string end = ")";
  return f.translated ? end : no_call();
}

}  // namespace

// The keys are what templates write after "feat.", so renaming one means changing the templates
// that use it.
const skel::record<features> &features_record() {
  using F = features;
  static const skel::record<features> members = {
      {"has_values", &F::has_values},
      {"has_multiple_options", &F::has_multiple_options},
      {"has_multiple_options_with_type", &F::has_multiple_options_with_type},
      {"has_multiple_options_with_default", &F::has_multiple_options_with_default},
      {"has_typed_multiple_with_default", &F::has_typed_multiple_with_default},
      {"has_multiple_options_string", &F::has_multiple_options_string},
      {"has_multiple_options_all_string", &F::has_multiple_options_all_string},
      {"has_options_with_type", &F::has_options_with_type},
      {"has_options_with_mode", &F::has_options_with_mode},
      {"has_mode_checks", &F::has_mode_checks},
      {"has_required", &F::has_required},
      {"has_dependencies", &F::has_dependencies},
      {"has_hidden", &F::has_hidden},
      {"has_details", &F::has_details},
      {"has_question_mark", &F::has_question_mark},
      {"has_long_only", &F::has_long_only},
      {"detailed_errors", &F::detailed_errors},
      {"has_ranges", &F::has_ranges},
      {"translated", &F::translated},
      {"tr_format", format_call},
      {"tr_text", text_call},
      {"tr_end", call_end},
      {"has_arg_flag", has_arg<ARG_FLAG>},
      {"has_arg_string", has_arg<ARG_STRING>},
      {"has_arg_int", has_arg<ARG_INT>},
      {"has_arg_short", has_arg<ARG_SHORT>},
      {"has_arg_long", has_arg<ARG_LONG>},
      {"has_arg_float", has_arg<ARG_FLOAT>},
      {"has_arg_double", has_arg<ARG_DOUBLE>},
      {"has_arg_longdouble", has_arg<ARG_LONGDOUBLE>},
      {"has_arg_longlong", has_arg<ARG_LONGLONG>},
      {"has_arg_enum", has_arg<ARG_ENUM>},
      {"multiple_arg_string", multiple_arg<ARG_STRING>},
      {"multiple_arg_int", multiple_arg<ARG_INT>},
      {"multiple_arg_short", multiple_arg<ARG_SHORT>},
      {"multiple_arg_long", multiple_arg<ARG_LONG>},
      {"multiple_arg_float", multiple_arg<ARG_FLOAT>},
      {"multiple_arg_double", multiple_arg<ARG_DOUBLE>},
      {"multiple_arg_longdouble", multiple_arg<ARG_LONGDOUBLE>},
      {"multiple_arg_longlong", multiple_arg<ARG_LONGLONG>},
      {"multiple_arg_enum", multiple_arg<ARG_ENUM>},
  };
  return members;
}

const skel::record<generated_names> &names_record() {
  using N = generated_names;
  static const skel::record<generated_names> members = {
      {"parser_name", &N::parser_name},
      {"struct_name", &N::struct_name},
      {"package_macro_name", &N::package_macro_name},
      {"version_macro_name", &N::version_macro_name},
      {"program_parser", &N::program_parser},
      {"helper_prefix", &N::helper_prefix},
      {"scope_prefix", &N::scope_prefix},
  };
  return members;
}
