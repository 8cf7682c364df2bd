/*
 * Settles in one place which operands a parser collects, so that the yes-or-no answer and the
 * emitted count check rest on the same statement and cannot disagree.
 */
#include "gen/operands.h"

#include <string>

#include "skels/source/operands.h"
#include "text/c_text.h"

std::optional<operands_statement> collected_operands(const description &desc,
                                                     const generator_options &options) {
  if (desc.operands) return desc.operands;
  // Reached only when the description has no operands statement, which therefore wins over
  // --unamed-opts.
  if (!desc.commands.empty() || !options.unamed_opts) return std::nullopt;
  operands_statement operands;
  operands.word = *options.unamed_opts;
  return operands;
}

bool counts_operands(const description &desc, const generator_options &options) {
  const std::optional<operands_statement> operands = collected_operands(desc, options);
  return operands && has_count_bounds(*operands);
}

void generate_operands_check(std::ostream &stream, unsigned indent, const gen_context &ctx) {
  const std::optional<operands_statement> operands = collected_operands(ctx.desc, ctx.options);
  if (!operands || !has_count_bounds(*operands)) return;
  operands_check_gen_class check;
  // A minimum of 0 demands nothing, so check.min is then left as constructed.
  if (operands->min > 0) check.min = std::to_string(operands->min);
  if (operands->max) check.max = std::to_string(*operands->max);
  check.count_text = operand_count_text(*operands);
  check.feat = ctx.feat;
  // Min 2 with max 2 is exact, min 2 with max 3 is not; max is tested before it is dereferenced.
  check.exactly = operands->max && operands->min == *operands->max;
  check.word = literal_text(operands->word);
  skel::fragments lines;
  lines.add(check);
  lines.write_lines(stream, indent);
}
