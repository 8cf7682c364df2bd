#include "skels/source/errors.h"

namespace {

// The distance is the optimal string alignment distance: an insertion, a
// deletion, a substitution or a swap of two neighbours each count one.
// Only names up to two characters longer or shorter than the word can be
// within two; the rows hold one entry per character of the longest name.
const char *const edit_distance_text = R"(

/* Whether WORD is at most two edits away from NAME: an inserted, a
   deleted or a replaced character, or two neighbours swapped, each count
   as one edit.  */
static int
within_two_edits (const char *word, const char *name)
{
  unsigned rows[3][${row_entries}] = {{0}};
  size_t word_length = strlen (word);
  size_t name_length = strlen (name);
  size_t i, j;

  if (word_length > name_length + 2 || name_length > word_length + 2)
    return 0;
  for (j = 0; j <= name_length; ++j)
    rows[0][j] = (unsigned) j;
  for (i = 1; i <= word_length; ++i)
    {
      unsigned *row = rows[i % 3];
      const unsigned *above = rows[(i + 2) % 3];
      const unsigned *two_above = rows[(i + 1) % 3];

      row[0] = (unsigned) i;
      for (j = 1; j <= name_length; ++j)
        {
          unsigned best = above[j] + 1;
          unsigned replaced = above[j - 1] + (word[i - 1] == name[j - 1] ? 0 : 1);

          if (row[j - 1] + 1 < best)
            best = row[j - 1] + 1;
          if (replaced < best)
            best = replaced;
          if (i > 1 && j > 1 && word[i - 1] == name[j - 2] && word[i - 2] == name[j - 1]
              && two_above[j - 2] + 1 < best)
            best = two_above[j - 2] + 1;
          row[j] = best;
        }
    }

  return rows[word_length % 3][name_length] <= 2;
}
)";

// getopt_long reports an unknown long option and an ambiguous abbreviation
// alike (optopt 0), so the prefix test tells them apart as getopt_long's
// own search does: a name written that begins some long name either
// selects one or is ambiguous.
//
// A word of a configuration file is the line's name with "--" (or "-" for
// one letter) before it and its value after "="; the messages about it give
// the name as the line does.  getopt_long leaves optopt 0 for an unknown or
// ambiguous long option, the option's value for one that takes no
// argument and was given one or that misses its argument, and the letter
// for a short option.
const char *const error_helpers_text = R"(

/* Whether the LENGTH characters at NAME begin some long name of OPTIONS:
   getopt_long then found the name ambiguous, not unknown.  */
static int
begins_long_option (const char *name, size_t length, const struct option *options)
{
  int i;

  for (i = 0; options[i].name; ++i)
    if (strncmp (options[i].name, name, length) == 0)
      return 1;
  return 0;
}

/* The long name that WORD, the word of an unknown long option ("--name"
   or "--name=value"), mistypes: the one name of OPTIONS within two edits
   of the name written, or 0 when none is or several are, or when the word
   is an ambiguous abbreviation.  */
static const char *
mistyped_long_option (const char *word, const struct option *options)
{
  char written[${name_size}];
  const char *nearest = 0;
  size_t length;
  int i;

  if (word[0] != '-' || word[1] != '-')
    return 0;
  word += 2;
  length = strcspn (word, "=");
  /* an abbreviation of several names is none of them mistyped; a name
     three longer than every long name is more than two edits away */
  if (begins_long_option (word, length, options) || length >= sizeof written)
    return 0;
  memcpy (written, word, length);
  written[length] = '\0';
  for (i = 0; options[i].name; ++i)
    if (within_two_edits (written, options[i].name))
      {
        if (nearest)
          return 0;
        nearest = options[i].name;
      }

  return nearest;
}
$if(feat.has_values)

/* The one accepted value of VALUES within two edits of VALUE, or 0 when
   none is or several are.  */
static const char *
nearest_value (const char *value, const char *values[])
{
  const char *nearest = 0;
  int i;

  for (i = 0; values[i]; ++i)
    if (within_two_edits (value, values[i]))
      {
        if (nearest)
          return 0;
        nearest = values[i];
      }

  return nearest;
}
$endif
$if(conf_parser)

/* Where a word of the command line made of configuration files comes
   from.  */
struct config_word
{
  const char *word; /* the word itself, which the line list holds */
  char *place;      /* "<package>:<file>:<line>", which starts its messages
                       (0 for the program name) */
  char *shown;      /* a line break, two blanks and the line as written,
                       which ends them */
};

/* One record for each word of the line list, in its order, while
   configuration files are read and parsed; 0 otherwise.  */
static struct config_word *config_words = 0;
static int config_word_count = 0;
static int config_word_size = 0;

/* Writes the message that getopt_long was kept from writing about WORD,
   made of a line of a configuration file, in the file's terms: the name
   as the line gives it.  REPORTED is getopt_long's optopt; package_name
   and ADDITIONAL give the line's place and text.  */
static void
report_config_word (const char *word, int reported, const char *optstring,
                    const struct option *options, const char *additional)
{
  if (!additional)
    additional = "";
  if (word[0] == '-' && word[1] == '-')
    {
      const char *name = word + 2;
      const size_t length = strcspn (name, "=");
      const char *nearest;
      int i;

      if (reported != 0)
        fprintf (stderr, ${feat.tr_format}"%s: option '%.*s' %s%s\n"${feat.tr_end}, package_name, (int) length, name,
                 (name[length] == '=' ? ${feat.tr_text}"takes no value"${feat.tr_end} : ${feat.tr_text}"requires a value"${feat.tr_end}), additional);
      else if (begins_long_option (name, length, options))
        {
          fprintf (stderr, ${feat.tr_format}"%s: option '%.*s' is ambiguous; possibilities:"${feat.tr_end}, package_name,
                   (int) length, name);
          for (i = 0; options[i].name; ++i)
            if (strncmp (options[i].name, name, length) == 0)
              fprintf (stderr, " '%s'", options[i].name);
          fprintf (stderr, "%s\n", additional);
        }
      else
        {
          fprintf (stderr, ${feat.tr_format}"%s: unknown option '%.*s'%s\n"${feat.tr_end}, package_name, (int) length, name,
                   additional);
          nearest = mistyped_long_option (word, options);
          if (nearest)
            fprintf (stderr, ${feat.tr_format}"%s: did you mean '%s'?\n"${feat.tr_end}, package_name, nearest);
        }
    }
  else
    {
      const char *letter = strchr (optstring, reported);

      if (reported != ':' && letter && letter[1] == ':')
        fprintf (stderr, ${feat.tr_format}"%s: option '%c' requires a value%s\n"${feat.tr_end}, package_name, reported,
                 additional);
      else
        fprintf (stderr, ${feat.tr_format}"%s: unknown option '%c'%s\n"${feat.tr_end}, package_name, reported, additional);
    }
}
$endif
)";

// Each word takes its place in the line list and in the records at once,
// so that the records stay in the order of the list's words.  The line
// number of a place takes at most three digits for each byte of an int.
const char *const config_words_text = R"(
/* Adds WORD to the front of the synthetic command line, as push_cmd_line
   does, and records where it comes from: line LINE of FILE, which reads
   WRITTEN (FILE 0 for the program name).  */
static int
push_config_word (const char *word, const char *file, int line, const char *written)
{
  struct config_word *entry;

  if (config_word_count == config_word_size)
    {
      const int size = config_word_size ? 2 * config_word_size : 16;
      struct config_word *words = (struct config_word *)
        realloc (config_words, (size_t) size * sizeof (struct config_word));
      if (!words)
        return cmd_line_no_memory ();
      config_words = words;
      config_word_size = size;
    }
  if (push_cmd_line (word) != 0)
    return EXIT_FAILURE;
  entry = &config_words[config_word_count++];
  entry->word = cmd_line_list->string_arg;
  entry->place = 0;
  entry->shown = 0;
  if (!file)
    return 0;
  entry->place = (char *) malloc (strlen (${package_macro_name}) + strlen (file) + 3 * sizeof (int) + 3);
  entry->shown = (char *) malloc (strlen (written) + 4);
  if (!entry->place || !entry->shown)
    return cmd_line_no_memory ();
  sprintf (entry->place, "%s:%s:%d", ${package_macro_name}, file, line);
  strcpy (entry->shown, "\n  ");
  strcat (entry->shown, written);
  return 0;
}

/* Frees the records of the words of configuration files.  */
static void
free_config_words (void)
{
  int i;

  for (i = 0; i < config_word_count; ++i)
    {
      free (config_words[i].place);
      free (config_words[i].shown);
    }
  free (config_words);
  config_words = 0;
  config_word_count = 0;
  config_word_size = 0;
}

)";

}  // namespace

const skel::layout<edit_distance_gen_class> &edit_distance_gen_class::layout() {
  using T = edit_distance_gen_class;
  static const skel::layout<T> compiled("edit_distance", edit_distance_text,
                                        {{"row_entries", &T::row_entries}});
  return compiled;
}

const skel::layout<error_helpers_gen_class> &error_helpers_gen_class::layout() {
  using T = error_helpers_gen_class;
  static const skel::layout<T> compiled("error_helpers", error_helpers_text,
                                        {{"feat", &T::feat, features_record()},
                                         {"conf_parser", &T::conf_parser},
                                         {"name_size", &T::name_size}});
  return compiled;
}

const skel::layout<config_words_gen_class> &config_words_gen_class::layout() {
  using T = config_words_gen_class;
  static const skel::layout<T> compiled("config_words", config_words_text,
                                        {{"package_macro_name", &T::package_macro_name}});
  return compiled;
}
