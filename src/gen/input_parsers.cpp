/*
 * Fills the templates of the two extra parsers, config file and string, with names from the
 * context and writes them to the stream; both embed the same closing text from final_return_text.
 */
#include "gen/input_parsers.h"

#include <sstream>

#include "gen/errors.h"
#include "gen/handling.h"
#include "skels/source/input_parsers.h"

std::string final_return_text(const gen_context &ctx) {
  exit_failure_gen_class exit_failure;
  exit_failure.handle_error = !ctx.options.no_handle_error;
  exit_failure.parser_name = ctx.names.parser_name;
  std::ostringstream rendered;
  // Rendered at indent 0 into a string, because the result becomes a field of another template
  // instead of going to the output stream.
  exit_failure.write(rendered, 0);
  return rendered.str();
}

void generate_config_file_parser(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  config_file_parser_gen_class parser;
  parser.parser_name = ctx.names.parser_name;
  parser.struct_name = ctx.names.struct_name;
  parser.package_macro_name = ctx.names.package_macro_name;
  // The short options that getopt is given tell which letters take a
  // required argument.
  parser.optstring = generate_getopt_string(ctx);
  parser.final_return = final_return_text(ctx);
  parser.feat = ctx.feat;
  // Goes to the same stream first, so its output stands ahead of the parser's.
  generate_config_words(stream, indent, ctx);
  parser.write(stream, indent);
}

void generate_string_parser(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  string_parser_gen_class parser;
  parser.parser_name = ctx.names.parser_name;
  parser.struct_name = ctx.names.struct_name;
  parser.final_return = final_return_text(ctx);
  parser.write(stream, indent);
}
