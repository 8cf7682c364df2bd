/*
 * Writes the C statement that hands one multiple option's collected list to update_multiple_arg.
 * With a default, the text first loads the matching member of multiple_default_value and passes
 * its address; with an empty default_value it passes 0 instead. A string default goes to
 * default_string_arg, the member that update_multiple_arg copies from.
 */
#include "skels/source/multiple_fill_array.h"

namespace {

// Ends without line feed: the filler ends the last line.
const char *const multiple_fill_array_text = R"(
$if(default_value)
multiple_default_value.$if(arg_type == "ARG_STRING")default_$endif${type_name}_arg = ${default_value};
$endif
if (update_multiple_arg((void *)&(args_info->${var_name}_arg),
  &(args_info->${var_name}_orig), args_info->${var_name}_given,
  local_args_info.${var_name}_given, $if(default_value)&multiple_default_value$else0$endif,
  ${arg_type}, ${var_name}_list))
  {
    local_args_info.${var_name}_given = 0;
    error_occurred = 1;
  })";

}  // namespace

void multiple_fill_array_gen_class::generate_multiple_fill_array(std::ostream &stream,
                                                                 unsigned indent) const {
  using T = multiple_fill_array_gen_class;
  // The table holds pointers to members, not values, so one static layout serves all objects and
  // the values are read from *this at the write.
  static const skel::layout<T> layout(
      "multiple_fill_array", multiple_fill_array_text,
      {{"arg_type", &T::arg_type},
       {"default_value", &T::default_value},
       {"var_name", &T::var_name},
       {"type_name", &T::type_name}});
  layout.write(*this, stream, indent);
}
