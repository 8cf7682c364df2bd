// The text a description string stands for: the C escapes the author wrote
// (the reader keeps them as written) turned into the characters a C
// compiler would make of them.
#ifndef QUILLET_TEXT_DECODE_H
#define QUILLET_TEXT_DECODE_H

#include <string>

// \n \t \r \a \b \f \v \\ \" \' \? become their characters, \ooo (one to
// three octal digits) and \xhh... their byte; a backslash before any other
// character, or at the end, is kept as it is.
std::string decode_c_escapes(const std::string &text);

#endif
