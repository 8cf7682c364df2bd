// Making text safe where it lands in generated C: inside a comment, inside
// a string literal, inside a printf format.  Each function changes only what
// would otherwise change the meaning of the generated code.
#ifndef QUILLET_TEXT_C_TEXT_H
#define QUILLET_TEXT_C_TEXT_H

#include <string>

// Text for the inside of a /* ... */ comment: "*/" is written "* /" and "/*"
// "/ *", and a backslash (or the trigraph for one) that ends a line of the
// text, or the text, blanks after it or not, is followed by a "." so that it
// cannot splice the next line into the comment (compilers join lines at a
// backslash followed by blanks too).
std::string comment_text(const std::string &text);

// Raw text (from the tool's own command line) as C string contents: every
// backslash, double quote, line feed and carriage return escaped.
std::string c_string_contents(const std::string &raw);

// A text of the description with each line feed or carriage return it holds
// written as its escape ("\n", "\r"), as the help lines measure it: every
// other character stays as written.
std::string line_breaks_escaped(const std::string &text);

// The one writer of text into a C string literal.  `text` is a text of the
// description (which keeps the C escapes it was written with), C string
// contents, or both joined; it is read as C reads a literal: a backslash and
// the character after it are one unit, written as they stand.  Outside the
// units a double quote is written "\"", a line feed "\n", a carriage return
// "\r", and a '?' that follows a '?' "\?" (no trigraph can form); a
// backslash at the end of the text or before a line break is written "\\"
// (the description checks refuse both as invalid escapes before anything is
// generated; the literal stays closed all the same).  Its own output comes
// back unchanged, so applying it again is harmless.
std::string literal_text(const std::string &text);

// Appends `more` to `text`, both texts of the description (C escapes as
// written), so that each keeps what C reads in it: an octal or hexadecimal
// escape that ends `text` and that the first character of `more` would
// continue ("\x4" before "1") is written with three octal digits ("\004").
void append_text(std::string &text, const std::string &more);

// Text placed inside a printf format: every '%' doubled.
std::string format_text(const std::string &text);

#endif
