#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "companion/descriptions.h"
#include "companion/markdown.h"

using namespace companion_fixtures;

namespace {

const char *const SAMPLE = R"page(# sample

Count the words of the given files

## Synopsis

```
sample [-h|--help] [-V|--version] [-l|--lines] [-mINT|--min-len=INT] [-fSTRING|--format=STRING] [-oFILE|--output=FILE]
```

## Options

- `-h`, `--help`\
  Print help and exit

- `-V`, `--version`\
  Print version and exit

- `-l`, `--lines`\
  count lines instead of words

  Default: `off`.

- `-m`, `--min-len=INT`\
  ignore words shorter than this

  Default: `1`.

- `-f`, `--format=STRING`\
  output format

  Accepted values: `plain`, `json`.\
  Default: `plain`.

- `-o`, `--output=FILE`\
  write the counts to this file

## Version

sample 1.0
)page";

const char *const HOSTILE = R"page(# evil-prog

.TH not a title \\ really

## Synopsis

```
evil-prog --choice=STRING [-h|--help] [-V|--version] [-d"ARG"|--dot-opt="ARG"] [-x|--x-y]
```

## Description

.SH FAKE

'quoted line

\\fBnot bold\\fR -- and \\e

\# not a heading

\- not a list

1\. not a list either

2\) nor this

\+ plus

\===

\<b\>html\</b\> \&amp; \*em\* \_em\_ \`code\` \[link\](x) \| pipe \~\~strike\~\~ \$math\$\
indented     and     tabbed

word word word word word word word word word word word word word word word word .dotted 'quoted

café � end

## Options

- `-h`, `--help`\
  Print help and exit

- `-V`, `--version`\
  Print version and exit

- `-d`, `--dot-opt="ARG"`\
  .starts with a dot

  'starts with a quote

  .and a dot

  Default: `-\x`.

- `--choice=STRING`\
  a \`tick\` and \*\*stars\*\*

  Accepted values: `a,b`, `` `x` ``, `*`, `""`, `" pad "`.\
  Mandatory.

### -- odd "section" \\

.text before

'second

- `-x`, `--x-y`\
  needs --dot-opt

  Requires `--dot-opt` (`-d`).

## Version

evil-prog 0.1-"beta"
)page";

const char *const EVERY = R"page(# tar-lite

Store and extract files

## Synopsis

```
tar-lite -fARCHIVE|--file=ARCHIVE [-h|--help] [--detailed-help] [--full-help] [-V|--version] [-v|--verbose] [-z|--gzip] [-L[INT]|--level[=INT]] [-tSTRING|--to=STRING] [FILES]...
tar-lite -aSTRING|--add=STRING [--exclude=STRING]
tar-lite [-mSTRING|--member=STRING]
```

## Description

Keeps files in one archive.

Run it with one mode at a time:\
create or extract.

## Options

- `-h`, `--help`\
  Print help and exit

- `--detailed-help`\
  Print help, including all details and hidden options, and exit

- `--full-help`\
  Print help, including hidden options, and exit

- `-V`, `--version`\
  Print version and exit

### Common

- `-f`, `--file=ARCHIVE`\
  archive file

  Mandatory.

- `-v`, `--verbose`\
  more output

  May be given more than once; when given, at most 3 times.

- `--trace`\
  trace every call

Tracing is for developers.

### Packing

How members are stored.

- **Group: compression**\
  how to pack\
  At most one of these options may be given.

  - `-z`, `--gzip`\
    pack with gzip

  - `-L`, `--level[=INT]`\
    compression level

    Default: `6`.

- **Group: target**\
  Exactly one of these options must be given.

  - `-t`, `--to=STRING`\
    extract into

### Modes

- **Mode: create**\
  make an archive\
  Options of different modes cannot be used together.

  - `-a`, `--add=STRING`\
    add a member

    Members are added in the order given.

    Mandatory when mode `create` is used.\
    May be given more than once; when given, at least 1 time.

  - `--exclude=STRING`\
    leave a member out

    May be given more than once; when given, 2 to 4 times.\
    Requires `--add` (`-a`).

- **Mode: extract**\
  Options of different modes cannot be used together.

  Members are named as stored.

  - `-m`, `--member=STRING`\
    member to extract

    May be given more than once; when given, exactly 2 times.\
    Requires `--file` (`-f`).

## Version

tar-lite 2.1

Copyright 2026 the authors. No warranty.
)page";

TEST(MarkdownEscape, EverySpecialIsEscaped) {
  struct row {
    const char *text;
    const char *escaped;
  } rows[] = {
      {"plain words, (parens) - dots.", "plain words, (parens) - dots."},
      {"\\ ` * _ [ ] < > & # | ~ $", "\\\\ \\` \\* \\_ \\[ \\] \\< \\> \\& \\# \\| \\~ \\$"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"bad\xFF", "bad\xEF\xBF\xBD"},
      {"bell\a", "bell"},
  };
  for (const row &r : rows) EXPECT_EQ(markdown_escape(r.text), r.escaped) << r.text;
}

TEST(MarkdownCode, FenceAndPadding) {
  struct row {
    const char *text;
    const char *span;
  } rows[] = {
      {"--name", "`--name`"},
      {"a`b", "``a`b``"},
      {"`x`", "`` `x` ``"},
      {"``", "``` `` ```"},
      {" pad ", "`  pad  `"},
      {" ", "` `"},
      {"", "` `"},
      {"*_<&", "`*_<&`"},
  };
  for (const row &r : rows) EXPECT_EQ(markdown_code(r.text), r.span) << r.text;
}

TEST(Markdown, Sample) { EXPECT_EQ(render_markdown(sample(), {}), SAMPLE); }

TEST(Markdown, HostileTextsStayText) { EXPECT_EQ(render_markdown(hostile(), {}), HOSTILE); }

TEST(Markdown, EveryElementWithHiddenOptions) {
  markdown_options options;
  options.include_hidden = true;
  options.operands = "FILES";
  EXPECT_EQ(render_markdown(every_element(), options), EVERY);
}

TEST(Markdown, HiddenOptionsOnlyWhenAsked) {
  const std::string doc = render_markdown(every_element(), {});
  EXPECT_EQ(doc.find("--trace"), std::string::npos);
  EXPECT_NE(doc.find("\n\nTracing is for developers.\n"), std::string::npos);
}

TEST(Markdown, UsageTextAsSynopsis) {
  description desc = tool();
  desc.usage = "quillet ```fenced``` [OPTIONS]...\n  or: quillet --help";
  const std::string doc = render_markdown(desc, {});
  EXPECT_NE(doc.find("## Synopsis\n\n````\nquillet ```fenced``` [OPTIONS]...\n"
                     "  or: quillet --help\n````\n"),
            std::string::npos)
      << doc;
}

TEST(Markdown, EmptyAndDegenerateTexts) {
  const char *const expected = R"page(# odd.name

## Synopsis

```
odd.name [--bare] [-qtwo lines "and" .dot with a label long enough to pass eighty bytes|--labelled=two lines "and" .dot with a label long enough to pass eighty bytes]
odd.name [--moded]
```

## Options

###

- `--bare`

- **Group**\
  .dot first 'quote next\
  Iindented\
  At most one of these options may be given.

  - `-q`, `--labelled=two lines "and" .dot with a label long enough to pass eighty bytes`\
    d

- **Mode**

  - `--moded`

    only details\
    deep and long

## Version

.only versiontext
)page";
  EXPECT_EQ(render_markdown(degenerate(), {}), expected);
}

// A group or mode is an item of the option list with its members nested;
// any other option (or its text) ends the nested list, and a later member
// starts another item under the same heading.
TEST(Markdown, BlocksHoldTheirMembersOnly) {
  const char *const expected = R"page(## Options

- **Group: src**\
  where input comes from\
  At most one of these options may be given.

  - `--stdin`\
    read stdin

- `-v`, `--verbose`\
  talk

- **Group: src**\
  where input comes from\
  At most one of these options may be given.

  - `-f`, `--file=STRING`\
    read a file

- **Mode: srv**\
  serve

  - `-p`, `--port=INT`\
    port

Said before quiet.

- `-q`, `--quiet`\
  less

- **Mode: srv**\
  serve

  - `-b`, `--bind=STRING`\
    bind
)page";
  const std::string doc = render_markdown(interleaved(), {});
  EXPECT_EQ(doc.substr(doc.find("## Options")), expected);
}

// The commands are listed after the description; each has its section
// after the program's reference, laid out as the program's one level down.
TEST(Markdown, Commands) {
  const char *const expected = R"page(# vcs

A tiny version-control tool

## Synopsis

```
vcs [OPTIONS]... COMMAND [ARGS]...
```

## Commands

- `commit`\
  record changes

- `log`\
  show the history

## Options

- `-h`, `--help`\
  Print help and exit

- `-V`, `--version`\
  Print version and exit

- `-v`, `--verbose`\
  explain what is being done

  Default: `off`.

## Version

vcs 1.0

## vcs commit: record changes

### Synopsis

```
vcs commit [OPTIONS]...
```

### Options

- `-h`, `--help`\
  Print help and exit

- `-m`, `--message=STRING`\
  the commit message

  Mandatory.

- `-a`, `--all`\
  commit all changed files

  Default: `off`.

## vcs log: show the history

### Synopsis

```
vcs log [OPTIONS]...
```

### Options

- `-h`, `--help`\
  Print help and exit

- `-n`, `--max-count=INT`\
  at most this many entries

- `-v`, `--verbose`\
  show the full messages

  Default: `off`.
)page";
  EXPECT_EQ(render_markdown(vcs(), {}), expected);
}

TEST(Markdown, EveryElementOfACommand) {
  const char *const expected = R"page(# pkg

## Synopsis

```
pkg [OPTIONS]... COMMAND [ARGS]...
```

## Commands

The command may be left out.

- `add`\
  install \*packages\* \<now\> "command": "x"

- `delete-all`

- `noop`\
  does nothing

## Options

- `-h`, `--help`\
  Print help and exit

- `-V`, `--version`\
  Print version and exit

- `-q`, `--quiet`\
  say less

## Version

pkg 3

## pkg add: install \*packages\* \<now\> "command": "x"

Fetch and install packages

### Synopsis

```
pkg add [OPTIONS]... NAME...
```

### Description

Names are looked up

in the index.

### Options

- `-h`, `--help`\
  Print help and exit

- `--full-help`\
  Print help, including hidden options, and exit

#### Source

Where packages come from.

- `-f`, `--from=STRING`\
  where to fetch from

- **Group: how**\
  At most one of these options may be given.

  - `--force`\
    install over

Hidden options are for developers.

## pkg delete-all

### Synopsis

```
pkg delete-all [OPTIONS]...
```

### Options

- `-h`, `--help`\
  Print help and exit

- **Mode: one**\
  by name

  - `-n`, `--name=STRING`\
    the name

    Mandatory when mode `one` is used.

## pkg noop: does nothing

### Synopsis

```
pkg noop [OPTIONS]...
```
)page";
  EXPECT_EQ(render_markdown(command_elements(), {}), expected);
  markdown_options all;
  all.include_hidden = true;
  EXPECT_NE(render_markdown(command_elements(), all)
                .find("  - `--force`\\\n    install over\n\n- `--debug`\\\n  trace the fetch\n\n"
                      "Hidden options are for developers.\n"),
            std::string::npos);
}

// The program's synopsis is the line of its help, whatever its options and
// modes, unless a usage text replaces it; a command's is its own usage text,
// else its line with the operands' word.
TEST(Markdown, SynopsesOfAProgramWithCommands) {
  struct row {
    const char *name;
    std::function<void(description &)> change;
    const char *operands;
    const char *program;
    const char *commit;
  } rows[] = {
      {"derived", [](description &) {}, "", "vcs [OPTIONS]... COMMAND [ARGS]...",
       "vcs commit [OPTIONS]..."},
      {"operands are the commands'", [](description &) {}, "FILES",
       "vcs [OPTIONS]... COMMAND [ARGS]...", "vcs commit [OPTIONS]... [FILES]..."},
      {"a mode of the program adds no line",
       [](description &desc) {
         desc.modes["m"] = Mode{""};
         in_mode(define(desc, "x", 'x', 3, ARG_NO, 1, "x"), "m");
       },
       "", "vcs [OPTIONS]... COMMAND [ARGS]...", "vcs commit [OPTIONS]..."},
      {"the program's usage text",
       [](description &desc) { desc.usage = "vcs [-v] COMMAND ...\n  or: vcs --help"; }, "FILES",
       "vcs [-v] COMMAND ...\n  or: vcs --help", "vcs commit [OPTIONS]... [FILES]..."},
      {"the command's usage text",
       [](description &desc) { desc.commands[0].desc.usage = "vcs commit -m `MSG`"; }, "FILES",
       "vcs [OPTIONS]... COMMAND [ARGS]...", "vcs commit -m `MSG`"},
  };
  for (const row &r : rows) {
    description desc = vcs();
    r.change(desc);
    markdown_options options;
    options.operands = r.operands;
    const std::string doc = render_markdown(desc, options);
    EXPECT_NE(doc.find("# vcs\n\nA tiny version-control tool\n\n## Synopsis\n\n```\n" +
                       std::string(r.program) + "\n```\n\n## Commands\n"),
              std::string::npos)
        << r.name << "\n" << doc;
    EXPECT_NE(doc.find("## vcs commit: record changes\n\n### Synopsis\n\n```\n" +
                       std::string(r.commit) + "\n```\n\n### Options\n"),
              std::string::npos)
        << r.name << "\n" << doc;
  }
}

}  // namespace
