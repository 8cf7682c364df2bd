// Lexical checks of generated C text, for the description fuzz target: a
// small C lexer, enough for what the generator writes, and the invariants
// that make a generated file mean what its description says.
#ifndef QUILLET_FUZZ_C_INVARIANTS_H
#define QUILLET_FUZZ_C_INVARIANTS_H

#include <string>
#include <vector>

struct c_token {
  enum kind_t { identifier, number, string_literal, char_literal, punctuator, directive_end };
  kind_t kind;
  std::string text;
  bool in_directive;  // part of a preprocessor line (its "#" included)
  int line;
};

// Splits `text` into tokens, comments dropped.  Appends a problem for
// every line splice anywhere and every trigraph outside comments (under
// -std=c99 they would change the text before it is lexed; a trigraph inside
// a comment is harmless unless it splices), an unterminated comment, a comment opener
// inside a comment, a malformed string or character literal (a line end
// inside, an escape C does not have, an octal or hexadecimal escape above
// 255, "??" written raw) and a byte that starts no token.
std::vector<c_token> lex_c(const std::string &text, std::vector<std::string> &problems);

// The names of the members of `struct <name> { ... }` that repeat, in
// either branch of every conditional inside it (first the "#if" branches,
// then the "#else" branches); also enumerators that repeat in the file.
void check_unique_names(const std::vector<c_token> &tokens, const std::string &struct_name,
                        std::vector<std::string> &problems);

// Whether two token sequences have one shape: the same punctuators and
// directive ends in the same places, and tokens of the same kinds between
// them (identifiers, numbers and literals may differ in spelling).
bool same_shape(const std::vector<c_token> &a, const std::vector<c_token> &b,
                std::string &difference);

#endif
