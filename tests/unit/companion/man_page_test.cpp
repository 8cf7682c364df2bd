#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "companion/descriptions.h"
#include "companion/man_page.h"

using namespace companion_fixtures;

namespace {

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

man_options dated() {
  man_options options;
  options.date = "2026-01-02";
  return options;
}

bool has_line(const std::string &page, const std::string &line) {
  return ("\n" + page).find("\n" + line + "\n") != std::string::npos;
}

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
  EXPECT_FALSE(has_line(page, "\\fB\\-\\-trace\\fR"));
  EXPECT_EQ(page.find("[\\fB\\-\\-trace\\fR]"), std::string::npos);
  EXPECT_TRUE(has_line(page, "Tracing is for developers."));  // its free text stays
  EXPECT_TRUE(has_line(page, "\\fB\\-v\\fR,\\~\\fB\\-\\-verbose\\fR"));
}

TEST(ManPage, UsageTextAsSynopsis) {
  description desc = tool();
  desc.usage = "quillet [OPTIONS]... FILE\n  or: other --help";
  const std::string page = render_man_page(desc, dated());
  EXPECT_NE(page.find(".SH SYNOPSIS\n.SY \"quillet\"\n[OPTIONS]... FILE\n.YS\n"
                      "\\&  or: other \\-\\-help\n.SH OPTIONS\n"),
            std::string::npos)
      << page;
}

TEST(ManPage, NothingDescribed) {
  EXPECT_EQ(render_man_page(description(), dated()),
            ".\\\" Made from the option description of program; change that, not this page.\n"
            ".TH \"PROGRAM\" \"1\" \"2026-01-02\" \"program\"\n"
            ".SH NAME\nprogram\n.SH SYNOPSIS\n.SY \"program\"\n.YS\n");
}

TEST(ManPage, HeadingDefaults) {
  description desc = sample();
  desc.versiontext = "\\n";  // shows nothing
  const std::string page = render_man_page(desc, dated());
  EXPECT_TRUE(has_line(page, ".TH \"SAMPLE\" \"1\" \"2026-01-02\" \"sample 1.0\"")) << page;
  EXPECT_TRUE(page.size() > 23 && page.compare(page.size() - 23, 23, ".SH VERSION\nsample 1.0\n") == 0);
}

TEST(ManPage, TitleInCapitals) {
  description desc;
  desc.package = "caf\\303\\251-\\303\\267x";  // written with octal escapes
  EXPECT_TRUE(has_line(render_man_page(desc, dated()),
                       ".TH \"CAF\\[u00C9]-\\[u00F7]X\" \"1\" \"2026-01-02\" "
                       "\"caf\\[u00E9]-\\[u00F7]x\""));
}

TEST(ManPage, EmptyAndDegenerateTexts) {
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
  const std::string page = render_man_page(interleaved(), dated());
  EXPECT_EQ(page.substr(page.find(".SH OPTIONS")), expected);
}

}  // namespace
