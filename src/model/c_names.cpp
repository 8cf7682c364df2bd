#include "model/c_names.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>

namespace {

// Compares ASCII ranges directly, because isalpha follows the locale and needs its argument in the
// range of unsigned char.
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Used twice: is_c_keyword looks words up here, and add_generated_code_names enters them into the
// collision table. A word added here therefore affects both.
const char *const keywords[] = {
    // C
    "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum",
    "extern", "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict",
    "return", "short", "signed", "sizeof", "static", "struct", "switch", "typedef", "union",
    "unsigned", "void", "volatile", "while", "_Alignas", "_Alignof", "_Atomic", "_Bool", "_Complex",
    "_Generic", "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local", "_BitInt",
    "_Decimal32", "_Decimal64", "_Decimal128", "typeof", "typeof_unqual",
    // C++ (and C23, which shares several)
    "alignas", "alignof", "asm", "bool", "catch", "char8_t", "char16_t", "char32_t", "class",
    "concept", "const_cast", "consteval", "constexpr", "constinit", "co_await", "co_return",
    "co_yield", "decltype", "delete", "dynamic_cast", "explicit", "export", "false", "friend",
    "mutable", "namespace", "new", "noexcept", "nullptr", "operator", "private", "protected",
    "public", "reinterpret_cast", "requires", "static_assert", "static_cast", "template", "this",
    "thread_local", "throw", "true", "try", "typeid", "typename", "using", "virtual", "wchar_t",
    // C++ alternative tokens
    "and", "and_eq", "bitand", "bitor", "compl", "not", "not_eq", "or", "or_eq", "xor", "xor_eq"};

// The relation is symmetric, so callers may pass the scopes in either order. Macros collide with
// everything and equal scopes with each other. File scope and the parse function's locals also
// collide, since a local hides the file-scope name inside that function. Other mixed pairs, such
// as a tag and a member, can share a name.
bool scopes_collide(c_scope a, c_scope b) {
  if (a == b || a == c_scope::macro || b == c_scope::macro) return true;
  return (a == c_scope::file && b == c_scope::parse_local) ||
         (a == c_scope::parse_local && b == c_scope::file);
}

// A lower rank is the earlier party, and the later party gets the blame. A statement that reuses a
// generated name is therefore the one reported, not the generated code.
int rank_of(const c_name_origin &origin) {
  switch (origin.kind) {
    case c_name_origin::generated: return 0;
    case c_name_origin::tool: return 1;
    case c_name_origin::statement: return 2;
  }
  // Reached only if kind holds a value outside the three cases; it then ranks with the statements.
  return 2;
}

}  // namespace

// Checks spelling only: "dry-run" and "2nd" fail, "_2nd" passes, and so does a keyword such as
// "int", which is_c_keyword has to catch. An empty name is refused before its first character is
// read.
bool is_c_identifier(const std::string &name) {
  if (name.empty() || is_ascii_digit(name[0])) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == '_'; });
}

bool is_c_keyword(const std::string &name) {
  // Built on the first call and kept for later ones. The lookup is case-sensitive, so "Int" is no
  // keyword.
  static const std::unordered_set<std::string> set(std::begin(keywords), std::end(keywords));
  return set.count(name) != 0;
}

void c_name_table::add(const std::string &name, c_scope scope, const std::string &role,
                       const c_name_origin &origin, bool tool_derived) {
  // The size before insertion becomes the entry's order, a running number that later breaks ties.
  // The address of the origin is stored, so a temporary must not be passed. Duplicates are
  // accepted here and sorted out when collisions are reported.
  entries_.push_back({name, scope, role, &origin, tool_derived, entries_.size()});
}

bool c_name_table::report_collisions(diagnostics &sink, bool only_tool_derived) const {
  // Quillet's own names first, then the tool's, then the statements in the
  // order of their lines: each collision is reported by the later party.
  auto earlier_party = [](const entry *a, const entry *b) {
    const int ra = rank_of(*a->origin), rb = rank_of(*b->origin);
    if (ra != rb) return ra < rb;
    if (a->origin->line != b->origin->line) return a->origin->line < b->origin->line;
    return a->order < b->order;
  };
  std::vector<const entry *> sorted;
  sorted.reserve(entries_.size());
  for (const entry &e : entries_) sorted.push_back(&e);
  std::stable_sort(sorted.begin(), sorted.end(), [&](const entry *a, const entry *b) {
    if (a->name != b->name) return a->name < b->name;
    return earlier_party(a, b);
  });

  // Each entry that meets an earlier one of its name: (later, earlier).
  std::vector<std::pair<const entry *, const entry *>> collisions;
  std::size_t first = 0;
  while (first < sorted.size()) {
    std::size_t end = first;
    while (end < sorted.size() && sorted[end]->name == sorted[first]->name) ++end;
    for (std::size_t later = first + 1; later < end; ++later) {
      const entry &b = *sorted[later];
      if (b.origin->kind == c_name_origin::generated) continue;
      for (std::size_t earlier = first; earlier < later; ++earlier) {
        const entry &a = *sorted[earlier];
        if (a.origin == b.origin || !scopes_collide(a.scope, b.scope)) continue;
        // A local of quillet's own parse function hides a file-scope name
        // only where that function would use it, which it never does.
        if (a.scope == c_scope::parse_local && a.origin->kind == c_name_origin::generated &&
            b.scope == c_scope::file)
          continue;
        const bool tool_part = a.origin->kind == c_name_origin::tool || a.tool_derived ||
                               b.origin->kind == c_name_origin::tool || b.tool_derived;
        if (only_tool_derived && !tool_part) continue;
        collisions.emplace_back(&b, &a);
        break;
      }
    }
    first = end;
  }
  // In the order of the reporting statements and of their names.
  std::stable_sort(collisions.begin(), collisions.end(),
                   [&](const auto &x, const auto &y) { return earlier_party(x.first, y.first); });

  // Two parties are named together once, however many of their names meet
  // (a structure name "p_print" beside the function "p" meets three times).
  std::set<std::pair<const c_name_origin *, const c_name_origin *>> reported;
  bool sound = true;
  for (const auto &collision : collisions) {
    const entry &b = *collision.first, &a = *collision.second;
    if (!reported.insert({b.origin, a.origin}).second) continue;
    std::string other;
    switch (a.origin->kind) {
      case c_name_origin::generated: other = a.origin->label; break;
      case c_name_origin::tool: other = "the " + a.role + " made from " + a.origin->label; break;
      case c_name_origin::statement:
        other = "the " + a.role + " of " + a.origin->label;
        if (a.origin->line > 0) other += " (line " + std::to_string(a.origin->line) + ")";
        break;
    }
    const std::string place =
        b.origin->kind == c_name_origin::tool ? std::string("quillet: ") : b.origin->place;
    sink.report(place + b.origin->label + " gives the " + b.role + " '" + b.name +
                "', which is also " + other);
    sound = false;
  }
  return sound;
}

void add_generated_code_names(c_name_table &table) {
  static const c_name_origin keyword{c_name_origin::generated, "a C or C++ keyword", "", 0};
  for (const char *name : keywords) table.add(name, c_scope::macro, "", keyword);
  // One origin per kind of name, made once (the table keeps pointers to
  // them): a party meets each kind once in the messages.
  static const std::map<std::string, c_name_origin> origins = [] {
    std::map<std::string, c_name_origin> made;
    for (const fixed_name_list &list : fixed_code_names())
      made.emplace(list.kind, c_name_origin{c_name_origin::generated, list.kind, "", 0});
    return made;
  }();
  for (const fixed_name_list &list : fixed_code_names())
    for (const char *name : list.names) table.add(name, list.scope, "", origins.at(list.kind));
}
