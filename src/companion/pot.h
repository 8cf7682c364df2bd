// The PO template of a description: every text its generated parser may
// print that a translation can replace.  The description's own texts carry
// references to the lines of the description that give them; the parser's
// fixed texts (skels/messages.h) follow without references.
#ifndef QUILLET_COMPANION_POT_H
#define QUILLET_COMPANION_POT_H

#include <ctime>
#include <optional>
#include <string>

#include "model/description.h"

struct pot_options {
  std::string path;           // the description file as the references name it
  std::string creation_date;  // "YYYY-MM-DD HH:MM+0000"
  std::string required_mark;  // the help's mark of required options (--show-required)
};

std::string render_pot(const description &desc, const pot_options &options);

// The POT-Creation-Date of `when`, in UTC.
std::string pot_date(std::time_t when);

// The POT-Creation-Date a SOURCE_DATE_EPOCH value names (decimal seconds
// since 1970-01-01, up to the year 9999); nothing for any other text.
std::optional<std::string> pot_date_of_epoch(const std::string &seconds);

// `text` as a PO string: quoted, with PO's escapes; a text of several lines
// is written as "" and then one quoted line each after `keyword`.
std::string po_string(const std::string &keyword, const std::string &text);

#endif
