/* todo: keeps a to-do list in a file.

     todo [-f FILE] [-q] add [-p PRIORITY] [-t TAG]... WORD...
     todo [-f FILE] [-q] list [-a] [-t TAG]... [-s number|priority]
     todo [-f FILE] [-q] done -n N [-n N]...

   The parser generated from todo.qsp reads the program's options, finds the
   command word after them and reads that command's options into its own
   member of the structure (args.add_cmd, args.list_cmd, args.done_cmd); it
   answers --help (of the program and of each command) and --version, and
   refuses a missing command, an unknown one and an option of the wrong
   command.  args.command says which command was given.  The parser's
   messages about a command begin with "todo add: ", and so do this
   program's.

   The file holds one item a line, four fields apart by tabs: "open" or
   "done", the priority, the tags apart by commas ("-" for none), and the
   text.  An item's number is its line number. */

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "todo.h"

static const char *program;
static const char *command;   /* the command given, which names itself in messages */

/* A message on standard error, after "todo add: " (as the parser's own
   messages about a command begin). */
static void complain(const char *format, ...)
{
  va_list arguments;

  fprintf(stderr, "%s %s: ", program, command);
  va_start(arguments, format);
  vfprintf(stderr, format, arguments);
  va_end(arguments);
  putc('\n', stderr);
}

struct item {
  int done;
  int priority;   /* an enum enum_add_priority value, low to high */
  char *tags;     /* "tag,tag", or "" */
  char *text;
};

struct list {
  struct item *items;
  size_t count;
  size_t size;
};

static char *copy(const char *text, size_t length)
{
  char *result = (char *) malloc(length + 1);
  if (result) {
    memcpy(result, text, length);
    result[length] = '\0';
  }
  return result;
}

static void free_list(struct list *list)
{
  size_t i;
  for (i = 0; i < list->count; ++i) {
    free(list->items[i].tags);
    free(list->items[i].text);
  }
  free(list->items);
}

/* Adds an item (taking its strings, which are freed on failure); 0, or -1
   when memory runs out. */
static int append(struct list *list, int done, int priority, char *tags, char *text)
{
  if (tags && text && list->count == list->size) {
    size_t size = list->size ? 2 * list->size : 16;
    struct item *items = (struct item *) realloc(list->items, size * sizeof *items);
    if (items) {
      list->items = items;
      list->size = size;
    }
  }
  if (!tags || !text || list->count == list->size) {
    free(tags);
    free(text);
    complain("out of memory");
    return -1;
  }
  list->items[list->count].done = done;
  list->items[list->count].priority = priority;
  list->items[list->count].tags = tags;
  list->items[list->count].text = text;
  ++list->count;
  return 0;
}

/* The priority named `name` (the names are the parser's own, in the order of
   the enumeration), or -1. */
static int priority_of(const char *name, size_t length)
{
  int i;
  for (i = 0; cmdline_parser_add_priority_values[i]; ++i)
    if (strlen(cmdline_parser_add_priority_values[i]) == length &&
        strncmp(cmdline_parser_add_priority_values[i], name, length) == 0)
      return i;
  return -1;
}

/* One line of the file (without its line feed) into the list; 0, or -1 when
   it holds no item or memory runs out. */
static int read_item(struct list *list, const char *line, const char *file, unsigned long number)
{
  const char *field[4];
  size_t length[4];
  const char *at = line;
  int i, priority;

  for (i = 0; i < 4; ++i) {
    const char *end = i < 3 ? strchr(at, '\t') : at + strlen(at);
    if (!end)
      break;
    field[i] = at;
    length[i] = (size_t) (end - at);
    at = end + 1;
  }
  priority = i == 4 ? priority_of(field[1], length[1]) : -1;
  if (priority < 0 || (length[0] != 4 || (strncmp(field[0], "open", 4) != 0 &&
                                          strncmp(field[0], "done", 4) != 0))) {
    complain("%s:%lu: not an item of a to-do list", file, number);
    return -1;
  }
  if (length[2] == 1 && field[2][0] == '-')
    length[2] = 0;
  return append(list, field[0][0] == 'd', priority, copy(field[2], length[2]),
                copy(field[3], length[3]));
}

/* The list the file holds (none when the file does not exist yet); 0, or -1
   after a message. */
static int read_list(struct list *list, const char *file)
{
  char line[1024];
  unsigned long number = 0;
  int status = 0;
  FILE *in = fopen(file, "r");

  if (!in) {
    if (errno == ENOENT)
      return 0;
    complain("cannot read %s", file);
    return -1;
  }
  while (status == 0 && fgets(line, sizeof line, in)) {
    size_t length = strlen(line);
    ++number;
    if (length > 0 && line[length - 1] == '\n') {
      line[--length] = '\0';
    } else if (!feof(in)) {
      complain("%s:%lu: the line is too long", file, number);
      status = -1;
      break;
    }
    status = read_item(list, line, file, number);
  }
  fclose(in);
  return status;
}

static int write_list(const struct list *list, const char *file)
{
  size_t i;
  FILE *out = fopen(file, "w");

  if (!out) {
    complain("cannot write %s", file);
    return -1;
  }
  for (i = 0; i < list->count; ++i) {
    const struct item *item = &list->items[i];
    fprintf(out, "%s\t%s\t%s\t%s\n", item->done ? "done" : "open",
            cmdline_parser_add_priority_values[item->priority],
            item->tags[0] ? item->tags : "-", item->text);
  }
  if (fclose(out) != 0) {
    complain("cannot write %s", file);
    return -1;
  }
  return 0;
}

/* Whether `text` is not empty and holds none of the characters `refused`. */
static int fits(const char *text, const char *refused)
{
  return text[0] != '\0' && text[strcspn(text, refused)] == '\0';
}

/* The words apart by blanks ("" for none): the text of a new item. */
static char *joined(char **words, unsigned int count)
{
  size_t length = 1;
  unsigned int i;
  char *text;

  for (i = 0; i < count; ++i)
    length += strlen(words[i]) + 1;
  text = (char *) malloc(length);
  if (text) {
    text[0] = '\0';
    for (i = 0; i < count; ++i) {
      if (i > 0)
        strcat(text, " ");
      strcat(text, words[i]);
    }
  }
  return text;
}

static int add(struct list *list, const struct quillet_args_info_add *cmd, int quiet)
{
  unsigned int i;
  char *tags;
  char *text;

  if (cmd->inputs_num == 0) {
    complain("the item needs some words");
    return -1;
  }
  /* The parser splits "-t a,b" into two tags: a tag holds no comma. */
  for (i = 0; i < cmd->tag_given; ++i) {
    if (!fits(cmd->tag_arg[i], " \t\n") || strcmp(cmd->tag_arg[i], "-") == 0) {
      complain("'%s' is no tag (one word)", cmd->tag_arg[i]);
      return -1;
    }
  }
  text = joined(cmd->inputs, cmd->inputs_num);
  if (text && !fits(text, "\t\n")) {
    complain("the text of an item is one line, without tabs");
    free(text);
    return -1;
  }
  tags = joined(cmd->tag_arg, cmd->tag_given);
  if (tags)
    for (i = 0; tags[i]; ++i)
      if (tags[i] == ' ')
        tags[i] = ',';
  if (append(list, 0, cmd->priority_arg, tags, text) != 0)
    return -1;
  if (!quiet)
    printf("added item %lu\n", (unsigned long) list->count);
  return 0;
}

/* Whether the item is filed under `tag`. */
static int has_tag(const struct item *item, const char *tag)
{
  size_t length = strlen(tag);
  const char *at = item->tags;

  while (*at) {
    size_t here = strcspn(at, ",");
    if (here == length && strncmp(at, tag, length) == 0)
      return 1;
    at += here + (at[here] == ',');
  }
  return 0;
}

static int shown(const struct item *item, const struct quillet_args_info_list *cmd)
{
  unsigned int i;

  if (item->done && !cmd->all_flag)
    return 0;
  for (i = 0; i < cmd->tag_given; ++i)
    if (!has_tag(item, cmd->tag_arg[i]))
      return 0;
  return 1;
}

static void show(const struct list *list, size_t i)
{
  const struct item *item = &list->items[i];
  const char *tag = item->tags;

  printf("%3lu [%c] %-6s %s", (unsigned long) i + 1, item->done ? 'x' : ' ',
         cmdline_parser_add_priority_values[item->priority], item->text);
  while (*tag) {
    size_t length = strcspn(tag, ",");
    printf(" #%.*s", (int) length, tag);
    tag += length + (tag[length] == ',');
  }
  putchar('\n');
}

static void list_items(const struct list *list, const struct quillet_args_info_list *cmd)
{
  int by_priority = strcmp(cmd->sort_arg, "priority") == 0;
  int priority = by_priority ? add_priority_arg_high : add_priority_arg_low;
  size_t i;

  /* By priority: a pass for each, from the highest down, in number order
     within it. */
  for (; priority >= add_priority_arg_low; --priority)
    for (i = 0; i < list->count; ++i)
      if (shown(&list->items[i], cmd) && (!by_priority || list->items[i].priority == priority))
        show(list, i);
}

static int mark_done(struct list *list, const struct quillet_args_info_done *cmd, int quiet)
{
  unsigned int i;

  for (i = 0; i < cmd->item_given; ++i) {
    if (cmd->item_arg[i] < 1 || (size_t) cmd->item_arg[i] > list->count) {
      complain("there is no item %d", cmd->item_arg[i]);
      return -1;
    }
  }
  for (i = 0; i < cmd->item_given; ++i) {
    struct item *item = &list->items[cmd->item_arg[i] - 1];
    if (!quiet)
      printf("item %d %s: %s\n", cmd->item_arg[i], item->done ? "was done already" : "done",
             item->text);
    item->done = 1;
  }
  return 0;
}

/* The words after the options of a command that takes none: 0 when there
   are none, else -1 after a message. */
static int no_words(unsigned int count, char **words)
{
  if (count == 0)
    return 0;
  complain("unexpected word '%s'", words[0]);
  return -1;
}

int main(int argc, char **argv)
{
  struct quillet_args_info args;
  struct list list = { NULL, 0, 0 };
  int status = -1;

  program = argv[0];
  /* A bad command line ends the program here, with the parser's message;
     so do --help and --version, after their text. */
  cmdline_parser(argc, argv, &args);

  switch (args.command) {
  case CMDLINE_PARSER_COMMAND_ADD:
    command = "add";
    status = read_list(&list, args.file_arg);
    if (status == 0)
      status = add(&list, &args.add_cmd, args.quiet_flag);
    if (status == 0)
      status = write_list(&list, args.file_arg);
    break;
  case CMDLINE_PARSER_COMMAND_LIST:
    command = "list";
    status = no_words(args.list_cmd.inputs_num, args.list_cmd.inputs);
    if (status == 0)
      status = read_list(&list, args.file_arg);
    if (status == 0)
      list_items(&list, &args.list_cmd);
    break;
  case CMDLINE_PARSER_COMMAND_DONE:
    command = "done";
    status = no_words(args.done_cmd.inputs_num, args.done_cmd.inputs);
    if (status == 0)
      status = read_list(&list, args.file_arg);
    if (status == 0)
      status = mark_done(&list, &args.done_cmd, args.quiet_flag);
    if (status == 0)
      status = write_list(&list, args.file_arg);
    break;
  default:
    /* No command (CMDLINE_PARSER_COMMAND_NONE) fails the parse, since the
       description does not make the command optional. */
    break;
  }

  free_list(&list);
  /* Frees the program's options and every command's. */
  cmdline_parser_free(&args);
  return status == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
