// Quoting of description texts for the shell scripts that complete a
// command: every text lands in a script as one inert literal, whatever
// quotes, dollars, backquotes, brackets or line breaks it holds.
#ifndef QUILLET_COMPANION_SHELL_QUOTE_H
#define QUILLET_COMPANION_SHELL_QUOTE_H

#include <string>

// Each literal below is one word; a control character in the text stands
// between the quotes as the shell's escape, so that no raw control byte
// reaches the script.

// A single-quoted literal for bash and zsh: 'it'\''s', 'a'$'\011''b'.
std::string sh_single_quoted(const std::string &text);

// A single-quoted literal for fish, where backslash-quote and
// backslash-backslash are the two escapes: 'it\'s', 'a'\x09'b'.
std::string fish_single_quoted(const std::string &text);

// The text as one bash word, as a completion inserts it into the command
// line: letters, digits and _ - . , / + @ % : = stay as they are, as do
// bytes above 127; a control character becomes $'\ooo'; every other
// character is preceded by a backslash.  The empty text is ''.
std::string bash_word(const std::string &text);

// The text for a one-line description: each run of white space and control
// characters becomes one blank, and there is none at either end.
std::string single_line(const std::string &text);

#endif
