/*
 * Turns the parts of a help line into finished text: conversions are filled in first, then the
 * joined body is wrapped between a lead and a tail that are copied through unwrapped.
 */
#include "text/help_line.h"

#include <utility>

#include "text/wrap.h"

help_piece plain_piece(std::string text) { return {help_piece::role::plain, std::move(text), {}}; }

help_piece translatable_piece(std::string text) {
  const auto kind = text.empty() ? help_piece::role::plain : help_piece::role::translated;
  return {kind, std::move(text), {}};
}

std::string piece_text(const help_piece &piece) {
  if (piece.kind != help_piece::role::format) return piece.text;
  std::string text;
  std::size_t next = 0;
  for (std::size_t at = 0; at < piece.text.size(); ++at) {
    // Arguments are taken in order, so "at least %s" with the argument "1" gives "at least 1"; a
    // %s left over once they run out is copied as it stands.
    if (piece.text.compare(at, 2, "%s") == 0 && next < piece.args.size()) {
      text += piece.args[next++];
      ++at;
    } else {
      text += piece.text[at];
    }
  }
  return text;
}

std::string laid_out(const help_line &line) {
  std::string text;
  for (const help_piece &piece : line.lead) text += piece_text(piece);
  std::string body;
  for (const help_piece &piece : line.body) body += piece_text(piece);
  wrap_cstr(text, line.column, line.indent, body);
  for (const help_piece &piece : line.tail) text += piece_text(piece);
  return text;
}
