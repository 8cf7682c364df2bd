/*
 * Writes the C code and tables with which a generated program lays out its help lines again once
 * their texts are translated. One fragment holds the structures and functions, another the tables
 * they read, and the small ones each write a single table entry. At run time a line's position in
 * its help array leads to a row number, the row leads to a run of pieces, and the texts of that
 * run are looked up, joined and wrapped. The functions' fragment has to precede the tables in the
 * generated source, because the tables are arrays of its structures.
 */
#include "skels/source/help_layout.h"

namespace {

// (A delimiter of its own: the text holds `)"`.)
const char *const help_layout_text = R"layout(
/* A piece of a help line, which a translated help lays out again at run
   time.  Its role: 'l' text before the wrapped part, printed as it stands,
   'L' a word there that is looked up; 'w' text of the wrapped part as it
   stands, 't' one looked up, 'f' a format looked up whose %s conversions
   take the texts of the pieces 'a' after it; 'r' text after the wrapped
   part, 'R' a word there that is looked up; 0 ends the line. */
struct quillet_help_piece
{
  char role;
  const char *text;
};

/* A help line: its first piece, the column where its wrapped part starts,
   how much further right that part's continuation lines start, and whether
   the column moves with the width of the lead's translated words (the
   usage line, whose text follows "Usage:" on its line). */
struct quillet_help_row
{
  unsigned first;
  unsigned char column;
  unsigned char indent;
  unsigned char moves;
};

#if defined ENABLE_NLS && ENABLE_NLS
/* The code points from U+0080 up that do not take one column on a
   terminal, in ascending ranges (every other one takes one): the table by
   which quillet laid out the help lines. */
struct quillet_width_range
{
  unsigned long first;
  unsigned long last;
  unsigned width;
};

static const struct quillet_width_range quillet_width_ranges[] = {
  $[width_ranges]
};

/* The columns of one code point of U+0080 or above. */
static unsigned
quillet_code_point_width (unsigned long code_point)
{
  size_t low = 0;
  size_t high = sizeof quillet_width_ranges / sizeof quillet_width_ranges[0];
  while (low < high)
    {
      size_t middle = low + (high - low) / 2;
      if (code_point < quillet_width_ranges[middle].first)
        high = middle;
      else if (code_point > quillet_width_ranges[middle].last)
        low = middle + 1;
      else
        return quillet_width_ranges[middle].width;
    }
  return 1;
}

/* The columns of UTF-8 text: each character as the table says, each byte
   that is no part of a valid character one. */
static unsigned
quillet_utf8_width (const char *text, size_t length)
{
  const unsigned char *p = (const unsigned char *) text;
  const unsigned char *end = p + length;
  unsigned width = 0;
  while (p < end)
    {
      unsigned long code_point = 0;
      size_t bytes = 0;
      size_t i;
      unsigned char low = 0x80, high = 0xBF;
      int valid;
      if (*p >= 0xC2 && *p <= 0xDF)
        {
          bytes = 2;
          code_point = *p & 0x1F;
        }
      else if (*p >= 0xE0 && *p <= 0xEF)
        {
          bytes = 3;
          code_point = *p & 0x0F;
          if (*p == 0xE0)
            low = 0xA0;
          if (*p == 0xED)
            high = 0x9F;
        }
      else if (*p >= 0xF0 && *p <= 0xF4)
        {
          bytes = 4;
          code_point = *p & 0x07;
          if (*p == 0xF0)
            low = 0x90;
          if (*p == 0xF4)
            high = 0x8F;
        }
      valid = bytes > 0 && (size_t) (end - p) >= bytes && p[1] >= low && p[1] <= high;
      for (i = 1; valid && i < bytes; ++i)
        {
          valid = (p[i] & 0xC0) == 0x80;
          code_point = (code_point << 6) | (p[i] & 0x3F);
        }
      if (valid)
        {
          width += quillet_code_point_width (code_point);
          p += bytes;
        }
      else
        {
          ++width;
          ++p;
        }
    }
  return width;
}
#endif

/* The columns that `length` bytes of `text` take: in a UTF-8 locale by the
   table, else one a byte. */
static unsigned
quillet_text_width (const char *text, size_t length, int utf8)
{
#if defined ENABLE_NLS && ENABLE_NLS
  if (utf8)
    return quillet_utf8_width (text, length);
#else
  FIX_UNUSED (text);
  FIX_UNUSED (utf8);
#endif
  return (unsigned) length;
}

/* Prints text wrapped as quillet wraps the help texts: from `column`, word
   by word (the blanks before a word and the word up to the next blank or
   line break), a word that would end past column ${last_column} going to the next
   line without its blanks; continuation lines, and the lines after a line
   break of the text, start `indent` columns further right. */
static void
quillet_print_wrapped (const char *text, unsigned column, unsigned indent, int utf8)
{
  const unsigned continuation = column + indent;
  const char *p = text;
  while (*p)
    {
      const char *word = p;
      if (*p == '\n' || *p == '\r')
        {
          while (*p == '\n' || *p == '\r')
            {
              putchar ('\n');
              ++p;
            }
          if (*p)
            printf ("%*s", (int) continuation, "");
          column = continuation;
          continue;
        }
      while (*p == ' ')
        ++p;
      while (*p && *p != ' ' && *p != '\n' && *p != '\r')
        ++p;
      column += quillet_text_width (word, (size_t) (p - word), utf8);
      if (column > ${last_column})
        {
          const char *shown = word;
          while (shown < p && *shown == ' ')
            ++shown;
          if (shown == p)
            shown = word;
          printf ("\n%*s", (int) continuation, "");
          column = continuation + quillet_text_width (shown, (size_t) (p - shown), utf8);
          word = shown;
        }
      fwrite (word, 1, (size_t) (p - word), stdout);
    }
}

/* Fills a format whose conversions are %s or %n$$s with the texts of the
   pieces 'a' from `args`, into `out` when it is not null; returns the
   length of the text. */
static size_t
quillet_filled_format (char *out, const char *format, const struct quillet_help_piece *args)
{
  size_t length = 0;
  unsigned count = 0, next = 0;
  while (args[count].role == 'a')
    ++count;
  while (*format)
    {
      const char *text = format;
      size_t size = 1;
      if (format[0] == '%' && format[1] == '%')
        format += 2;
      else if (format[0] == '%')
        {
          const char *p = format + 1;
          unsigned number = 0;
          while (*p >= '0' && *p <= '9' && number < 10000)
            number = number * 10 + (unsigned) (*p++ - '0');
          if (*p == '$$' && number > 0)
            ++p;
          else
            {
              p = format + 1;
              number = ++next;
            }
          text = number <= count ? args[number - 1].text : "";
          size = strlen (text);
          format = *p ? p + 1 : p;
        }
      else
        ++format;
      if (out)
        memcpy (out + length, text, size);
      length += size;
    }
  return length;
}

/* The wrapped part of a help line with its translations, into `out` when
   it is not null; returns its length. */
static size_t
quillet_help_body (char *out, const struct quillet_help_piece *piece)
{
  size_t length = 0;
  for (; piece->role; ++piece)
    {
      const char *text = piece->text;
      size_t size;
      if (piece->role == 'f')
        {
          length += quillet_filled_format (out ? out + length : 0,
                                           quillet_translated_format (text), piece + 1);
          continue;
        }
      if (piece->role != 'w' && piece->role != 't')
        continue;
      if (piece->role == 't')
        text = quillet_translated (text);
      size = strlen (text);
      if (out)
        memcpy (out + length, text, size);
      length += size;
    }
  return length;
}

/* Prints one help line: `line`, as quillet laid it out, when no text of its
   pieces is translated (so an untranslated help prints as without the
   translation), else the line laid out again: the lead with its words
   translated, the wrapped part with its texts translated from the row's
   column (moved by the columns that the lead's translations add, when the
   row says so), then the rest as it stands.  Measured by display columns
   when the locale's codeset is UTF-8, by bytes otherwise. */
static void
quillet_print_help_line (const char *line, const struct quillet_help_piece *pieces,
                         const struct quillet_help_row *row)
{
  const struct quillet_help_piece *first = pieces + row->first;
  const struct quillet_help_piece *piece;
  int translated = 0;
  int utf8 = 0;
  int column = row->column;
  size_t length = 0;
  char *body = 0;
  for (piece = first; piece->role && !translated; ++piece)
    if (piece->role == 'L' || piece->role == 't' || piece->role == 'R')
      translated = quillet_translated (piece->text) != piece->text;
    else if (piece->role == 'f')
      translated = quillet_translated_format (piece->text) != piece->text;
  if (translated)
    {
      length = quillet_help_body (0, first);
      body = (char *) malloc (length + 1);
    }
  if (!body)
    {
      printf ("%s\n", line);
      return;
    }
  quillet_help_body (body, first);
  body[length] = '\0';
#if defined ENABLE_NLS && ENABLE_NLS
  utf8 = strcmp (nl_langinfo (CODESET), "UTF-8") == 0;
#endif
  for (piece = first; piece->role == 'l' || piece->role == 'L'; ++piece)
    {
      const char *text = piece->role == 'L' ? quillet_translated (piece->text) : piece->text;
      fputs (text, stdout);
      if (row->moves)
        column += (int) quillet_text_width (text, strlen (text), utf8)
                  - (int) quillet_text_width (piece->text, strlen (piece->text), utf8);
    }
  quillet_print_wrapped (body, column < 0 ? 0u : (unsigned) column, row->indent, utf8);
  free (body);
  for (; piece->role; ++piece)
    if (piece->role == 'r')
      fputs (piece->text, stdout);
    else if (piece->role == 'R')
      fputs (quillet_translated (piece->text), stdout);
  putchar ('\n');
}

/* Prints the lines of a help array, each by its row. */
static void
quillet_print_help_lines (const char **lines, const unsigned *line_rows,
                          const struct quillet_help_row *rows,
                          const struct quillet_help_piece *pieces)
{
  for (; *lines; ++lines, ++line_rows)
    quillet_print_help_line (*lines, pieces, rows + *line_rows);
}
)layout";

// One entry of quillet_width_ranges, with both ends inclusive. The lookup is a binary search, so
// entries must ascend and must not overlap, or some code points would get the default width of 1.
// Only valid sequences of two or more bytes reach it: E4 B8 AD is decoded as 4, then 0x138, then
// 0x4E2D, and that number is searched. An ASCII byte matches no lead-byte test and is counted as
// one column without a lookup.
const char *const width_range_text = R"(
{${first}, ${last}, ${width}},
)";

// Each line-row array runs parallel to its help array: quillet_print_help_lines advances both
// pointers together and stops at the null line, so there must be a number for every line before
// that null, in the same order. If help_line_rows[2] is 5 and help_rows[5].first is 12, the third
// line is made of the pieces from index 12 up to the next piece with role 0. Adding or removing a
// piece therefore shifts the first index of every later row.
const char *const help_rows_text = R"rows(
/* The help lines in their parts, which the print functions lay out again
   when a text of a line is translated: the pieces, the rows (0 to 3 the
   usage line, the purpose, the description and the version text, then one
   for each distinct line of the help arrays), and the row of each entry of
   each help array. */
static const struct quillet_help_piece ${names.helper_prefix}help_pieces[] = {
  $[pieces]
};

static const struct quillet_help_row ${names.helper_prefix}help_rows[] = {
  $[rows]
};

static const unsigned ${names.helper_prefix}help_line_rows[] = {
  ${help_line_rows}
};
$if(feat.has_hidden)

static const unsigned ${names.helper_prefix}full_help_line_rows[] = {
  ${full_help_line_rows}
};
$endif
$if(feat.has_details)

static const unsigned ${names.helper_prefix}detailed_help_line_rows[] = {
  ${detailed_help_line_rows}
};
$endif
)rows";

// One piece; last outranks the other fields and writes the end mark, without which the loops would
// run on into the next line's pieces. Within a line the order must be l and L, then the wrapped
// part, then r and R: the lead loop stops at the first other role, and a later l would not be
// printed. The a pieces must directly follow their f, so "%s or %s" with x and y gives "x or y". A
// named text is written without quotes and must be a constant expression, as the array is static.
const char *const help_piece_text = R"(
$if(last){0, 0},$else{'${role}', $if(named)${text}$else"${text}"$endif},$endif
)";

// The values are positional, so their order must stay that of the members of quillet_help_row.
// Column and indent are stored in an unsigned char and should not exceed 255. With column 24 and
// indent 2, continuation lines begin after 26 blanks; if moves is set and the translated lead is 3
// columns wider, the text is wrapped from 27 and continues at 29.
const char *const help_row_text = R"(
{${first}, ${column}, ${indent}, ${moves}},
)";

}  // namespace

// The line printer in this text decides by comparing pointers, so the lookup functions must return
// their argument itself when there is no translation. It calls quillet_help_body twice, first with
// a null buffer to measure and then to fill, and both passes must yield the same length or the
// buffer would not fit. If malloc fails, the untranslated line is printed. The lookup functions
// and FIX_UNUSED are used but not defined here, so the generated source has to declare them
// earlier.
const skel::layout<help_layout_gen_class> &help_layout_gen_class::layout() {
  using T = help_layout_gen_class;
  // The names in this list are those of the markers in the text, so a rename has to be made in
  // both. last_column is the last column a word may fill: with 79, a word that ends at 79 stays on
  // its line, while one that would end at 80 moves to the next without its leading blanks. A word
  // too long for a whole line is not split.
  static const skel::layout<T> compiled(
      "help_layout", help_layout_text,
      {{"width_ranges", &T::width_ranges}, {"last_column", &T::last_column}});
  return compiled;
}

// The entries made with this layout fill the width_ranges marker of the help_layout text. They
// land inside its ENABLE_NLS condition, so a program built without translations has no table and
// counts one column a byte.
const skel::layout<width_range_gen_class> &width_range_gen_class::layout() {
  using T = width_range_gen_class;
  static const skel::layout<T> compiled(
      "width_range", width_range_text,
      {{"first", &T::first}, {"last", &T::last}, {"width", &T::width}});
  return compiled;
}

// Both feat and names are given with a record because the text reaches into them by dotted names,
// such as feat.has_hidden and names.helper_prefix. The row numbers of the full and detailed help
// are written only under their feature conditions, so whatever those two fields hold is left out
// when the feature is off.
const skel::layout<help_rows_gen_class> &help_rows_gen_class::layout() {
  using T = help_rows_gen_class;
  // The object is a function-local static, built on the first call and shared by all later ones,
  // so the returned reference stays valid until the program's static objects are destroyed.
  static const skel::layout<T> compiled(
      "help_rows", help_rows_text,
      {{"feat", &T::feat, features_record()},
       {"names", &T::names, names_record()},
       {"pieces", &T::pieces},
       {"rows", &T::rows},
       {"help_line_rows", &T::help_line_rows},
       {"full_help_line_rows", &T::full_help_line_rows},
       {"detailed_help_line_rows", &T::detailed_help_line_rows}});
  return compiled;
}

// The role is written between single quotes and compared as one char at run time, so it must be a
// single character that the functions know; a piece with another role is skipped without a
// message.
const skel::layout<help_piece_gen_class> &help_piece_gen_class::layout() {
  using T = help_piece_gen_class;
  static const skel::layout<T> compiled("help_piece", help_piece_text,
                                        {{"role", &T::role},
                                         {"text", &T::text},
                                         {"named", &T::named},
                                         {"last", &T::last}});
  return compiled;
}

const skel::layout<help_row_gen_class> &help_row_gen_class::layout() {
  using T = help_row_gen_class;
  static const skel::layout<T> compiled("help_row", help_row_text,
                                        {{"first", &T::first},
                                         {"column", &T::column},
                                         {"indent", &T::indent},
                                         {"moves", &T::moves}});
  return compiled;
}
