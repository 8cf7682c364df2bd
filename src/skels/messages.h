// The fixed texts a generated parser prints that a translation may replace:
// its messages, the help texts of its automatic options and the words its
// help views add around the description's texts.  Each is the text as the
// program passes it to gettext (C escapes decoded) and says whether it is a
// printf format, whose translation must keep its conversions.  A text the
// templates fill in from the description (an option's name, a group's) is
// listed with a %s in its place: the parser passes that part as an argument.
#ifndef QUILLET_SKELS_MESSAGES_H
#define QUILLET_SKELS_MESSAGES_H

#include <vector>

struct fixed_message {
  const char *text;
  bool format;
};

// Every such text once, in the order a reader meets them: help, then the
// messages.
const std::vector<fixed_message> &fixed_messages();

#endif
