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

// A text of the description as C string contents: its escapes are kept as
// written, and each line feed or carriage return it holds is written as an
// escape ("\n", "\r").
std::string line_breaks_escaped(const std::string &text);

// C string contents as written into a literal: a '?' that follows a '?' is
// written "\?", so that no trigraph can form.  Applied at emission only.
std::string literal_text(const std::string &contents);

// A description text (which keeps the C escapes it was written with) as the
// contents of a literal: line_breaks_escaped, then literal_text.
std::string description_literal(const std::string &text);

// Text placed inside a printf format: every '%' doubled.
std::string format_text(const std::string &text);

#endif
