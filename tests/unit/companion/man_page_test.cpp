/*
 * Checks the manual pages that render_man_page builds from option descriptions, mostly by exact
 * text. The descriptions come from shared fixtures; the options start from one fixed date, so
 * whole pages can be compared with constants. The fixture pages come first, then single rules such
 * as defaults, escaping and the nesting of groups and modes. The later tests cover programs with
 * commands, exit statuses and sections read from an include text. Small helpers find a line, list
 * the headings or cut out one section where comparing a whole page would say too much.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "companion/descriptions.h"
#include "companion/man_page.h"

using namespace companion_fixtures;

namespace {

// A raw string keeps roff's backslashes and quotes as they stand in the page, and its text starts
// right after the parenthesis because the page has no blank first line. A short option joins its
// argument directly (-mINT) while the long one takes an equals sign (--min-len=INT).
const char *const SAMPLE = R"page(.\" Made from the option description of sample; change that, not this page.
.TH "SAMPLE" "1" "2026-01-02" "sample 1.0"
.SH NAME
sample \- Count the words of the given files
.SH SYNOPSIS
.SY "sample"
[\fB\-h\fR|\fB\-\-help\fR]
[\fB\-V\fR|\fB\-\-version\fR]
[\fB\-l\fR|\fB\-\-lines\fR]
[\fB\-m\fR\fIINT\fR|\fB\-\-min\-len\fR=\fIINT\fR]
[\fB\-f\fR\fISTRING\fR|\fB\-\-format\fR=\fISTRING\fR]
[\fB\-o\fR\fIFILE\fR|\fB\-\-output\fR=\fIFILE\fR]
.YS
.SH OPTIONS
.TP
\fB\-h\fR,\~\fB\-\-help\fR
Print help and exit
.TP
\fB\-V\fR,\~\fB\-\-version\fR
Print version and exit
.TP
\fB\-l\fR,\~\fB\-\-lines\fR
count lines instead of words
.IP
Default: \fBoff\fR.
.TP
\fB\-m\fR,\~\fB\-\-min\-len\fR=\fIINT\fR
ignore words shorter than this
.IP
Default: \fB1\fR.
.TP
\fB\-f\fR,\~\fB\-\-format\fR=\fISTRING\fR
output format
.IP
Accepted values: \fBplain\fR, \fBjson\fR.
.br
Default: \fBplain\fR.
.TP
\fB\-o\fR,\~\fB\-\-output\fR=\fIFILE\fR
write the counts to this file
.SH VERSION
sample 1.0
)page";

// Text that would start a line with a dot or a quote gets \& in front, or roff would read it as a
// request. That includes .dotted, which reaches a line start only through wrapping. Quotes become
// \(dq inside quoted macro arguments such as those of .TH and .SS, but stay plain in running text,
// as the two spellings of "beta" show.
const char *const HOSTILE = R"page(.\" Made from the option description of evil\-prog; change that, not this page.
.TH "EVIL-PROG" "1" "2026-01-02" "evil-prog 0.1-\(dqbeta\(dq"
.SH NAME
evil\-prog \- .TH not a title \e really
.SH SYNOPSIS
.SY "evil\-prog"
\fB\-\-choice\fR=\fISTRING\fR
[\fB\-h\fR|\fB\-\-help\fR]
[\fB\-V\fR|\fB\-\-version\fR]
[\fB\-d\fR\fI"ARG"\fR|\fB\-\-dot\-opt\fR=\fI"ARG"\fR]
[\fB\-x\fR|\fB\-\-x\-y\fR]
.YS
.SH DESCRIPTION
\&.SH FAKE
.PP
\&'quoted line
.PP
\efBnot bold\efR \-\- and \ee
.PP
# not a heading
.PP
\- not a list
.PP
1. not a list either
.PP
2) nor this
.PP
+ plus
.PP
===
.PP
<b>html</b> &amp; *em* _em_ `code` [link](x) | pipe ~~strike~~ $math$
.RS 3n
indented     and     tabbed
.RE
.PP
word word word word word word word word word word word word word word word word
\&.dotted 'quoted
.PP
caf\[u00E9] ? end
.SH OPTIONS
.TP
\fB\-h\fR,\~\fB\-\-help\fR
Print help and exit
.TP
\fB\-V\fR,\~\fB\-\-version\fR
Print version and exit
.TP
\fB\-d\fR,\~\fB\-\-dot\-opt\fR=\fI"ARG"\fR
\&.starts with a dot
.IP
\&'starts with a quote
.IP
\&.and a dot
.IP
Default: \fB\-\ex\fR.
.TP
\fB\-\-choice\fR=\fISTRING\fR
a `tick` and **stars**
.IP
Accepted values: \fBa,b\fR, \fB`x`\fR, \fB*\fR, \fB""\fR, \fB" pad "\fR.
.br
Mandatory.
.SS "\-\- odd \(dqsection\(dq \e"
\&.text before
.PP
\&'second
.TP
\fB\-x\fR,\~\fB\-\-x\-y\fR
needs \-\-dot\-opt
.IP
Requires \fB\-\-dot\-opt\fR (\fB\-d\fR).
.SH VERSION
evil\-prog 0.1\-"beta"
)page";

// The synopsis has one .SY block for the options outside modes, which also takes the operands, and
// one for each mode. The hidden --trace is listed under OPTIONS but stays out of the synopsis even
// when hidden options are asked for. Every .RS that opens a group or mode needs its .RE, or the
// text after it would stay indented.
const char *const EVERY = R"page(.\" Made from the option description of tar\-lite; change that, not this page.
.TH "TAR-LITE" "8" "2026-01-02" "Tar Tools" "System \(dqManager\(dq Manual"
.SH NAME
tar\-lite \- Store and extract files
.SH SYNOPSIS
.SY "tar\-lite"
\fB\-f\fR\fIARCHIVE\fR|\fB\-\-file\fR=\fIARCHIVE\fR
[\fB\-h\fR|\fB\-\-help\fR]
[\fB\-\-detailed\-help\fR]
[\fB\-\-full\-help\fR]
[\fB\-V\fR|\fB\-\-version\fR]
[\fB\-v\fR|\fB\-\-verbose\fR]
[\fB\-z\fR|\fB\-\-gzip\fR]
[\fB\-L\fR[\fIINT\fR]|\fB\-\-level\fR[=\fIINT\fR]]
[\fB\-t\fR\fISTRING\fR|\fB\-\-to\fR=\fISTRING\fR]
[\fIFILES\fR]...
.YS
.SY "tar\-lite"
\fB\-a\fR\fISTRING\fR|\fB\-\-add\fR=\fISTRING\fR
[\fB\-\-exclude\fR=\fISTRING\fR]
.YS
.SY "tar\-lite"
[\fB\-m\fR\fISTRING\fR|\fB\-\-member\fR=\fISTRING\fR]
.YS
.SH DESCRIPTION
Keeps files in one archive.
.PP
Run it with one mode at a time:
.RS 2n
create or extract.
.RE
.SH OPTIONS
.TP
\fB\-h\fR,\~\fB\-\-help\fR
Print help and exit
.TP
\fB\-\-detailed\-help\fR
Print help, including all details and hidden options, and exit
.TP
\fB\-\-full\-help\fR
Print help, including hidden options, and exit
.TP
\fB\-V\fR,\~\fB\-\-version\fR
Print version and exit
.SS "Common"
.TP
\fB\-f\fR,\~\fB\-\-file\fR=\fIARCHIVE\fR
archive file
.IP
Mandatory.
.TP
\fB\-v\fR,\~\fB\-\-verbose\fR
more output
.IP
May be given more than once; when given, at most 3 times.
.TP
\fB\-\-trace\fR
trace every call
.PP
Tracing is for developers.
.SS "Packing"
How members are stored.
.PP
\fBGroup: compression\fR
.br
how to pack
.br
At most one of these options may be given.
.RS 4n
.TP
\fB\-z\fR,\~\fB\-\-gzip\fR
pack with gzip
.TP
\fB\-L\fR,\~\fB\-\-level\fR[=\fIINT\fR]
compression level
.IP
Default: \fB6\fR.
.RE
.PP
\fBGroup: target\fR
.br
Exactly one of these options must be given.
.RS 4n
.TP
\fB\-t\fR,\~\fB\-\-to\fR=\fISTRING\fR
extract into
.RE
.SS "Modes"
\fBMode: create\fR
.br
make an archive
.br
Options of different modes cannot be used together.
.RS 4n
.TP
\fB\-a\fR,\~\fB\-\-add\fR=\fISTRING\fR
add a member
.IP
Members are added in the order given.
.IP
Mandatory when mode \fBcreate\fR is used.
.br
May be given more than once; when given, at least 1 time.
.TP
\fB\-\-exclude\fR=\fISTRING\fR
leave a member out
.IP
May be given more than once; when given, 2 to 4 times.
.br
Requires \fB\-\-add\fR (\fB\-a\fR).
.RE
.PP
\fBMode: extract\fR
.br
Options of different modes cannot be used together.
.RS 4n
.PP
Members are named as stored.
.TP
\fB\-m\fR,\~\fB\-\-member\fR=\fISTRING\fR
member to extract
.IP
May be given more than once; when given, exactly 2 times.
.br
Requires \fB\-\-file\fR (\fB\-f\fR).
.RE
.SH VERSION
tar\-lite 2.1
.PP
Copyright 2026 the authors. No warranty.
)page";

// All pages in these tests are rendered with this date, directly or through for_command, so the
// .TH line doesn't depend on the day the tests run.
man_options dated() {
  man_options options;
  options.date = "2026-01-02";
  return options;
}

// Matches a whole line, not a part of one. The newline put in front lets the first line of the
// page match too; the last line matches just when the page ends in a newline.
bool has_line(const std::string &page, const std::string &line) {
  return ("\n" + page).find("\n" + line + "\n") != std::string::npos;
}

// Code points are written in hex with at least four digits, so é gives u00E9 and the four-byte
// emoji u1F600. A byte that isn't valid UTF-8 becomes a question mark, and the bell and the tab at
// the end leave nothing. Some literals are split in two because a hex escape takes in every hex
// digit that follows: \xA0 joined to "break" would swallow the b.
TEST(RoffEscape, SpecialsAndCharactersBeyondAscii) {
  struct row {
    const char *text;
    const char *escaped;
  } rows[] = {
      {"plain words", "plain words"},
      {"back\\slash", "back\\eslash"},
      {"--long-name", "\\-\\-long\\-name"},
      {"\\fB", "\\efB"},
      {".dot 'quote \"dq\"", ".dot 'quote \"dq\""},  // line starts are the writer's job
      {"caf\xC3\xA9", "caf\\[u00E9]"},
      {"\xF0\x9F\x98\x80", "\\[u1F600]"},
      {"no\xC2\xA0" "break", "no\\~break"},
      {"bad\xFF" "byte", "bad?byte"},
      {"bell\a tab\t", "bell tab"},
  };
  for (const row &r : rows) EXPECT_EQ(roff_escape(r.text), r.escaped) << r.text;
}

TEST(ManPage, Sample) {
  EXPECT_EQ(render_man_page(sample(), dated()), SAMPLE);
}

TEST(ManPage, HostileTextsStayText) {
  EXPECT_EQ(render_man_page(hostile(), dated()), HOSTILE);
}

// Sets the options that change the heading and the synopsis. The source replaces the program and
// version in .TH, though the VERSION section still shows them, and the quotes in the manual's name
// must come out as \(dq inside that quoted argument.
TEST(ManPage, EveryElementWithHiddenOptionsAndHeadings) {
  man_options options = dated();
  options.include_hidden = true;
  options.operands = "FILES";
  options.section = "8";
  options.source = "Tar Tools";
  options.manual = "System \"Manager\" Manual";
  EXPECT_EQ(render_man_page(every_element(), options), EVERY);
}

TEST(ManPage, HiddenOptionsOnlyWhenAsked) {
  const std::string page = render_man_page(every_element(), dated());
  // The line searched for is the option's tag under OPTIONS; the bracketed form in the next check
  // is how it would stand in a synopsis.
  EXPECT_FALSE(has_line(page, "\\fB\\-\\-trace\\fR"));
  EXPECT_EQ(page.find("[\\fB\\-\\-trace\\fR]"), std::string::npos);
  EXPECT_TRUE(has_line(page, "Tracing is for developers."));  // its free text stays
  EXPECT_TRUE(has_line(page, "\\fB\\-v\\fR,\\~\\fB\\-\\-verbose\\fR"));
}

TEST(ManPage, UsageTextAsSynopsis) {
  description desc = tool();
  // The first line starts with the program's name, which moves into .SY and must not be repeated
  // in the text after it. The second line comes after .YS, with \& ahead of its two blanks so that
  // it doesn't begin with white space.
  desc.usage = "quillet [OPTIONS]... FILE\n  or: other --help";
  const std::string page = render_man_page(desc, dated());
  EXPECT_NE(page.find(".SH SYNOPSIS\n.SY \"quillet\"\n[OPTIONS]... FILE\n.YS\n"
                      "\\&  or: other \\-\\-help\n.SH OPTIONS\n"),
            std::string::npos)
      << page;
}

// With no package the name falls back to "program", in capitals for the title. NAME then has no
// dash and no summary, and there are no OPTIONS or VERSION sections, while SYNOPSIS stays with an
// empty block.
TEST(ManPage, NothingDescribed) {
  EXPECT_EQ(render_man_page(description(), dated()),
            ".\\\" Made from the option description of program; change that, not this page.\n"
            ".TH \"PROGRAM\" \"1\" \"2026-01-02\" \"program\"\n"
            ".SH NAME\nprogram\n.SH SYNOPSIS\n.SY \"program\"\n.YS\n");
}

TEST(ManPage, HeadingDefaults) {
  description desc = sample();
  // These are two characters, a backslash and an n, which the renderer turns into a line break.
  // Such a text counts as empty, so the VERSION section keeps the program and version alone.
  desc.versiontext = "\\n";  // shows nothing
  const std::string page = render_man_page(desc, dated());
  EXPECT_TRUE(has_line(page, ".TH \"SAMPLE\" \"1\" \"2026-01-02\" \"sample 1.0\"")) << page;
  // The expected ending is 23 characters long: 11 for the heading, 10 for "sample 1.0" and two
  // newlines. The size test comes first because the subtraction would wrap round on a shorter
  // page.
  EXPECT_TRUE(page.size() > 23 && page.compare(page.size() - 23, 23, ".SH VERSION\nsample 1.0\n") == 0);
}

// Capitals must work on code points, not bytes: é (U+00E9) becomes É (U+00C9). The division sign
// U+00F7 lies among the small letters but has no capital, and taking 0x20 off it as for its
// neighbours would give the multiplication sign U+00D7.
TEST(ManPage, TitleInCapitals) {
  description desc;
  desc.package = "caf\\303\\251-\\303\\267x";  // written with octal escapes
  EXPECT_TRUE(has_line(render_man_page(desc, dated()),
                       ".TH \"CAF\\[u00C9]-\\[u00F7]X\" \"1\" \"2026-01-02\" "
                       "\"caf\\[u00E9]-\\[u00F7]x\""));
}

TEST(ManPage, EmptyAndDegenerateTexts) {
  // The long argument label is wrapped in the synopsis but not in its .TP tag. There its blanks
  // become \~, since .TP takes just the next input line as the tag and a wrapped rest would fall
  // into the option's text. The empty section name still gives a heading, and --bare has a tag
  // with no text below it.
  const char *const expected = R"page(.\" Made from the option description of odd.name; change that, not this page.
.TH "ODD.NAME" "1" "2026-01-02" "odd.name"
.SH NAME
odd.name
.SH SYNOPSIS
.SY "odd.name"
[\fB\-\-bare\fR]
[\fB\-q\fR\fItwo lines "and" .dot with a label long enough to pass eighty
bytes\fR|\fB\-\-labelled\fR=\fItwo lines "and" .dot with a label long enough to
pass eighty bytes\fR]
.YS
.SY "odd.name"
[\fB\-\-moded\fR]
.YS
.SH OPTIONS
.SS ""
.TP
\fB\-\-bare\fR
.PP
\fBGroup\fR
.br
\&.dot first 'quote next
.br
\&  Iindented
.br
At most one of these options may be given.
.RS 4n
.TP
\fB\-q\fR,\~\fB\-\-labelled\fR=\fItwo\~lines\~"and"\~.dot\~with\~a\~label\~long\~enough\~to\~pass\~eighty\~bytes\fR
d
.RE
.PP
\fBMode\fR
.RS 4n
.TP
\fB\-\-moded\fR
only details
.RS
.RS 20n
deep and long
.RE
.RE
.RE
.SH VERSION
\&.only versiontext
)page";
  EXPECT_EQ(render_man_page(degenerate(), dated()), expected);
}

// The members of a group or mode stand indented under its heading; any
// other option (or its text) ends the block, and a later member starts it
// again under the same heading.
TEST(ManPage, BlocksHoldTheirMembersOnly) {
  const char *const expected = R"page(.SH OPTIONS
\fBGroup: src\fR
.br
where input comes from
.br
At most one of these options may be given.
.RS 4n
.TP
\fB\-\-stdin\fR
read stdin
.RE
.TP
\fB\-v\fR,\~\fB\-\-verbose\fR
talk
.PP
\fBGroup: src\fR
.br
where input comes from
.br
At most one of these options may be given.
.RS 4n
.TP
\fB\-f\fR,\~\fB\-\-file\fR=\fISTRING\fR
read a file
.RE
.PP
\fBMode: srv\fR
.br
serve
.RS 4n
.TP
\fB\-p\fR,\~\fB\-\-port\fR=\fIINT\fR
port
.RE
.PP
Said before quiet.
.TP
\fB\-q\fR,\~\fB\-\-quiet\fR
less
.PP
\fBMode: srv\fR
.br
serve
.RS 4n
.TP
\fB\-b\fR,\~\fB\-\-bind\fR=\fISTRING\fR
bind
.RE
)page";
  // The comparison runs from OPTIONS to the end of the page, so it also shows that no section
  // follows. Were the heading absent, find would return npos and substr would throw, which fails
  // the test as well.
  const std::string page = render_man_page(interleaved(), dated());
  EXPECT_EQ(page.substr(page.find(".SH OPTIONS")), expected);
}

// ---- Programs with commands ----------------------------------------------

const char *const VCS = R"page(.\" Made from the option description of vcs; change that, not this page.
.TH "VCS" "1" "2026-01-02" "vcs 1.0"
.SH NAME
vcs \- A tiny version\-control tool
.SH SYNOPSIS
.SY "vcs"
[\fIOPTIONS\fR]...
\fICOMMAND\fR [\fIARGS\fR]...
.YS
.SH COMMANDS
.TP
\fBcommit\fR
record changes
.br
See \fBvcs\-commit\fR(1).
.TP
\fBlog\fR
show the history
.br
See \fBvcs\-log\fR(1).
.SH OPTIONS
.TP
\fB\-h\fR,\~\fB\-\-help\fR
Print help and exit
.TP
\fB\-V\fR,\~\fB\-\-version\fR
Print version and exit
.TP
\fB\-v\fR,\~\fB\-\-verbose\fR
explain what is being done
.IP
Default: \fBoff\fR.
.SH VERSION
vcs 1.0
)page";

// The command is joined to the program by a dash in the title and the name, but by a blank in the
// synopsis, where it shows what to type. The footer still gives the program's version; in place of
// a VERSION section the page ends with a reference back to the program's page.
const char *const VCS_COMMIT = R"page(.\" Made from the option description of vcs; change that, not this page.
.TH "VCS-COMMIT" "1" "2026-01-02" "vcs 1.0"
.SH NAME
vcs\-commit \- record changes
.SH SYNOPSIS
.SY "vcs commit"
[\fIOPTIONS\fR]...
.YS
.SH OPTIONS
.TP
\fB\-h\fR,\~\fB\-\-help\fR
Print help and exit
.TP
\fB\-m\fR,\~\fB\-\-message\fR=\fISTRING\fR
the commit message
.IP
Mandatory.
.TP
\fB\-a\fR,\~\fB\-\-all\fR
commit all changed files
.IP
Default: \fBoff\fR.
.SH SEE ALSO
\fBvcs\fR(1)
)page";

// An empty name asks for the program's own page, which lets table rows use one helper for both
// kinds of page.
man_options for_command(const std::string &name) {
  man_options options = dated();
  options.command = name;
  return options;
}

// The headings of a page, in order.
std::vector<std::string> headings(const std::string &page) {
  std::vector<std::string> found;
  std::size_t at = 0;
  // The newline in front shifts positions by one, so the place found in the longer string is where
  // ".SH" starts in the page itself. For ".SH NAME" at 0 the line ends at 8, and substr(4, 4)
  // gives "NAME".
  while ((at = ("\n" + page).find("\n.SH ", at)) != std::string::npos) {
    const std::size_t end = page.find('\n', at);
    found.push_back(page.substr(at + 4, end - at - 4));
    // Going on from the end of this heading still finds one on the very next line, because the
    // shifted search begins one character before that newline. If the heading had no newline, the
    // position is npos and the next search ends the loop.
    at = end;
  }
  return found;
}

// From where `from` starts up to the next heading (or the end).
std::string section_of(const std::string &page, const std::string &from) {
  const std::size_t start = page.find(from);
  // A text that can't be a section makes a failed comparison say what was looked for, where substr
  // would throw.
  if (start == std::string::npos) return "(no " + from + ")";
  const std::size_t end = page.find("\n.SH ", start + 1);
  // The one added to the end keeps the section's last newline, so the expected texts end in a
  // newline whether or not another section follows.
  return page.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

TEST(ManPage, ProgramWithCommands) {
  EXPECT_EQ(render_man_page(vcs(), dated()), VCS);
}

TEST(ManPage, PageOfACommand) {
  EXPECT_EQ(render_man_page(vcs(), for_command("commit")), VCS_COMMIT);
}

// The program's operand word belongs to its commands; the section and the
// source reach every page.
TEST(ManPage, CommandPagesTakeTheOperandsAndTheFooter) {
  man_options options = for_command("log");
  options.operands = "FILES";
  options.section = "8";
  options.source = "Tools";
  const std::string page = render_man_page(vcs(), options);
  EXPECT_TRUE(has_line(page, ".TH \"VCS-LOG\" \"8\" \"2026-01-02\" \"Tools\"")) << page;
  EXPECT_NE(page.find(".SY \"vcs log\"\n[\\fIOPTIONS\\fR]...\n[\\fIFILES\\fR]...\n.YS\n"),
            std::string::npos) << page;
  EXPECT_TRUE(has_line(page, "\\fBvcs\\fR(8)")) << page;
  // Not even the heading of a VERSION section may stand on a command's page.
  EXPECT_EQ(page.find("VERSION"), std::string::npos) << page;

  // The operands stay set to FILES on purpose: the program's page must leave them out, while
  // section 8 still reaches its references to the commands' pages.
  options.command.clear();
  const std::string program = render_man_page(vcs(), options);
  EXPECT_EQ(program.find("FILES"), std::string::npos) << program;
  EXPECT_TRUE(has_line(program, "See \\fBvcs\\-log\\fR(8).")) << program;
}

TEST(ManPage, EveryElementOfACommand) {
  const description desc = command_elements();
  man_options options = dated();
  const std::string program = render_man_page(desc, options);
  // A single search string covers neighbouring entries, so it also pins their order and that
  // nothing stands between them. delete-all has no help text, so its reference follows the tag
  // without a .br.
  EXPECT_NE(program.find(".SH COMMANDS\nThe command may be left out.\n.TP\n\\fBadd\\fR\n"
                         "install *packages* <now> \"command\": \"x\"\n.br\n"
                         "See \\fBpkg\\-add\\fR(1).\n.TP\n\\fBdelete\\-all\\fR\n"
                         "See \\fBpkg\\-delete\\-all\\fR(1).\n"),
            std::string::npos) << program;

  options.command = "add";
  // The hidden --debug now appears, and being outside the group it closes the indented block after
  // --force.
  options.include_hidden = true;
  const char *const add = R"page(.SH NAME
pkg\-add \- install *packages* <now> "command": "x"
.SH SYNOPSIS
.SY "pkg add"
[OPTIONS]... NAME...
.YS
.SH DESCRIPTION
Fetch and install packages
.PP
Names are looked up
.PP
in the index.
.SH OPTIONS
.TP
\fB\-h\fR,\~\fB\-\-help\fR
Print help and exit
.TP
\fB\-\-full\-help\fR
Print help, including hidden options, and exit
.SS "Source"
Where packages come from.
.TP
\fB\-f\fR,\~\fB\-\-from\fR=\fISTRING\fR
where to fetch from
.PP
\fBGroup: how\fR
.br
At most one of these options may be given.
.RS 4n
.TP
\fB\-\-force\fR
install over
.RE
.TP
\fB\-\-debug\fR
trace the fetch
.PP
Hidden options are for developers.
.SH SEE ALSO
\fBpkg\fR(1)
)page";
  // Cutting at NAME leaves out the comment line and .TH, which other tests compare.
  const std::string page = render_man_page(desc, options);
  EXPECT_EQ(page.substr(page.find(".SH NAME")), add);

  // An empty help text leaves the name alone; a command without options
  // has no OPTIONS section.
  EXPECT_NE(render_man_page(desc, for_command("delete-all")).find(".SH NAME\npkg\\-delete\\-all\n.SH"),
            std::string::npos);
  EXPECT_EQ(headings(render_man_page(desc, for_command("noop"))),
            (std::vector<std::string>{"NAME", "SYNOPSIS", "SEE ALSO"}));
}

// An empty problem means that the name is known. Names are matched by case, so "Commit" is
// refused, and the message lists the commands there are or says that there are none.
TEST(ManPage, UnknownCommandIsNamed) {
  struct row {
    description desc;
    const char *name;
    const char *problem;
  };
  std::vector<row> rows;
  rows.push_back({vcs(), "commit", ""});
  rows.push_back({vcs(), "Commit", "the description has no command 'Commit' (its commands: commit, log)"});
  rows.push_back({vcs(), "", "the description has no command '' (its commands: commit, log)"});
  rows.push_back({sample(), "commit", "the description has no commands, so no command 'commit'"});
  for (const row &r : rows) {
    EXPECT_EQ(man_command_problem(r.desc, r.name), r.problem) << r.name;
    // Rows with an empty name are left out because rendering takes an empty command as a request
    // for the program's page and doesn't throw, although man_command_problem reports it.
    if (*r.problem && *r.name) {
      EXPECT_THROW(render_man_page(r.desc, for_command(r.name)), std::invalid_argument);
    }
  }
}

// An empty name option leaves the summary to the description. A given one replaces it after its
// white space is reduced to single blanks, so a line break in it can't split the NAME line, and it
// is escaped like other text.
TEST(ManPage, NameLineText) {
  struct row {
    const char *command;
    const char *name;
    const char *line;
  } rows[] = {
      {"", "", "vcs \\- A tiny version\\-control tool"},
      {"", "  keep\n your   changes ", "vcs \\- keep your changes"},
      {"", "back\\slash -dash", "vcs \\- back\\eslash \\-dash"},
      {"commit", "", "vcs\\-commit \\- record changes"},
      {"commit", "save work", "vcs\\-commit \\- save work"},
  };
  for (const row &r : rows) {
    man_options options = for_command(r.command);
    options.name = r.name;
    const std::string page = render_man_page(vcs(), options);
    // The search runs from one heading to the next, so the line must be all there is in the NAME
    // section.
    EXPECT_NE(page.find(".SH NAME\n" + std::string(r.line) + "\n.SH SYNOPSIS"), std::string::npos)
        << page;
  }
}

// The statuses the parser ends the program with, by what it answers itself.
TEST(ManPage, ExitStatus) {
  const std::string success = ".SH EXIT STATUS\n.TP\n\\fB0\\fR\n";
  // This entry is added where the parser itself ends the program on errors, and is absent from the
  // row that leaves errors to the program.
  const std::string refused =
      ".TP\n\\fB1\\fR\nThe command line was refused; the message on standard error says why.\n";
  // The sentence for status 0 names just those options that the description has and the parser
  // answers itself. Its verbs follow their number, "prints its text" for one and "print their
  // text" for more, and the line breaks move with its length.
  struct row {
    const char *what;
    description desc;
    const char *command;
    parser_exits exits;
    std::string section;
  };
  std::vector<row> rows;
  rows.push_back({"help and version", sample(), "", {},
                  success + "Success; also after \\fB\\-\\-help\\fR or \\fB\\-\\-version\\fR, which "
                            "print their text\nand end the program.\n" + refused});
  rows.push_back({"every help option", every_element(), "", {},
                  success + "Success; also after \\fB\\-\\-help\\fR, \\fB\\-\\-detailed\\-help\\fR,\n"
                            "\\fB\\-\\-full\\-help\\fR or \\fB\\-\\-version\\fR, which print their "
                            "text and end the\nprogram.\n" + refused});
  rows.push_back({"a command answers its help only", vcs(), "log", {},
                  success + "Success; also after \\fB\\-\\-help\\fR, which prints its text and ends "
                            "the program.\n" + refused});
  // With help and errors switched off, --help isn't named although sample has it, and the entry
  // for status 1 goes too.
  rows.push_back({"help and errors left to the program", sample(), "", {false, true, false},
                  success + "Success; also after \\fB\\-\\-version\\fR, which prints its text and "
                            "ends the\nprogram.\n"});
  // This description has neither a help nor a version option, so the sentence shrinks to
  // "Success." even though the parser would answer both.
  rows.push_back({"nothing answered", interleaved(), "", {}, success + "Success.\n" + refused});
  for (const row &r : rows) {
    man_options options = for_command(r.command);
    options.exit_status = true;
    options.exits = r.exits;
    EXPECT_EQ(section_of(render_man_page(r.desc, options), ".SH EXIT STATUS"), r.section) << r.what;
    // The section must be asked for: with the same exits but the switch off, the page has no trace
    // of it.
    options.exit_status = false;
    EXPECT_EQ(render_man_page(r.desc, options).find("EXIT STATUS"), std::string::npos) << r.what;
  }
}

// EXPECT_TRUE is used because gtest's ASSERT macros return without a value and can't stand in a
// function that returns one. When reading fails, the reader's message is shown and the test goes
// on with whatever was read.
man_include included(const std::string &text) {
  man_include include;
  man_include_problem problem;
  EXPECT_TRUE(read_man_include(text, include, problem)) << problem.message;
  return include;
}

// Included sections stand where the page writes that section, else in the
// usual order; names the page does not know come in the file's order
// between VERSION and the sections of a page's end.
TEST(ManPage, IncludedSectionsInTheirPlaces) {
  // The sections are shuffled so that their order on the page can't come from this text by
  // accident. HISTORY and ZEBRA do keep their order here, between VERSION and NOTES.
  const man_include include = included(
      "[SEE ALSO]\n.BR wc (1)\n[AUTHORS]\nA. Writer\n[HISTORY]\nOld.\n[FILES]\n/etc/x\n"
      "[EXIT STATUS]\n.TP\n\\fB2\\fR\nno input\n[ZEBRA]\nz\n[BUGS]\nNone.\n[ENVIRONMENT]\nHOME\n"
      "[DESCRIPTION]\nMore.\n[COPYRIGHT]\nc\n[OPTIONS]\nSee also above.\n[EXAMPLES]\ne\n"
      "[NOTES]\nn\n[REPORTING BUGS]\nr\n[COMMANDS]\nNone yet.\n");
  man_options options = dated();
  options.include = include;
  // The page now writes EXIT STATUS itself, so the included status 2 must join the entries for 0
  // and 1 under one heading.
  options.exit_status = true;
  const std::string page = render_man_page(sample(), options);
  EXPECT_EQ(headings(page),
            (std::vector<std::string>{"NAME", "SYNOPSIS", "DESCRIPTION", "COMMANDS", "OPTIONS",
                                      "EXIT STATUS", "ENVIRONMENT", "FILES", "VERSION", "HISTORY",
                                      "ZEBRA", "NOTES", "BUGS", "EXAMPLES", "AUTHORS",
                                      "REPORTING BUGS", "COPYRIGHT", "SEE ALSO"}))
      << page;
  // After the page's own text: a text line starts a paragraph, a macro
  // starts what it says.
  EXPECT_NE(page.find("\nwrite the counts to this file\n.PP\nSee also above.\n.SH EXIT STATUS\n"),
            std::string::npos) << page;
  EXPECT_NE(page.find("says why.\n.TP\n\\fB2\\fR\nno input\n.SH ENVIRONMENT\nHOME\n"),
            std::string::npos) << page;
  // A section the page does not write has the included text alone.
  EXPECT_EQ(section_of(page, ".SH DESCRIPTION"), ".SH DESCRIPTION\nMore.\n");
  EXPECT_EQ(section_of(page, ".SH SEE ALSO"), ".SH SEE ALSO\n.BR wc (1)\n");

  // A command's page: its reference to the program's page goes on into
  // the included names; its description is followed by the included text.
  const std::string command = render_man_page(
      command_elements(),
      [&] {
        // The lambda is called on the spot, so the options for the command can be changed inside
        // the argument list.
        man_options o = for_command("add");
        o.include = include;
        return o;
      }());
  // The comma after the program's reference is added because included names follow it; on a page
  // without them the reference stands bare.
  EXPECT_EQ(section_of(command, ".SH SEE ALSO"), ".SH SEE ALSO\n\\fBpkg\\fR(1),\n.BR wc (1)\n");
  EXPECT_NE(command.find("in the index.\n.PP\nMore.\n.SH COMMANDS\nNone yet.\n.SH OPTIONS\n"),
            std::string::npos) << command;
  EXPECT_EQ(command.find("VERSION"), std::string::npos);
}

}  // namespace
