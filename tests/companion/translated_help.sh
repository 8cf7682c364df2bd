#!/bin/sh
# A translated parser lays a help line out again at run time as quillet laid
# it out.  With a catalogue that translates every text of qsp pot's template
# to itself (msgen: each line holds translations, none changes a width),
# every help view of varied descriptions prints byte for byte as in the C
# locale, where nothing is translated; with one that translates the texts to
# upper case (the same widths), the views differ from those only in case,
# and do differ.  The parsers run under ASan and UBSan where the compiler
# has them.  Skips (status 77) without gettext's tools or a UTF-8
# locale.
#
#   translated_help.sh QUILLET QSP CC WORK_DIR
set -u
quillet=$1 qsp=$2 cc=$3 work=$4
for tool in msgen msgfmt msgfilter; do
  command -v $tool >/dev/null 2>&1 || exit 77
done
locale -a 2>/dev/null | grep -qi '^c\.utf-\{0,1\}8$' || exit 77
rm -rf "$work" && mkdir -p "$work" || exit 1
fail() { echo "$*" >&2; exit 1; }

cat > "$work/main.c" <<'C'
#include <locale.h>
#include "cmdline.h"
#include <libintl.h>

int main (int argc, char **argv)
{
  struct quillet_args_info ai;
  setlocale (LC_ALL, "");
  bindtextdomain ("t", "locale");
  textdomain ("t");
  if (cmdline_parser (argc, argv, &ai) != 0)
    return 1;
  cmdline_parser_free (&ai);
  return 0;
}
C

# Sections, text statements, details, hidden options, long option parts,
# defaults, flags, ranges, accepted values, an environment variable, a
# required mark, groups, modes, counted operands, non-ASCII and long texts,
# and the texts before the options.
cat > "$work/views.qsp" <<'QSP'
package "lay"
version "2"
gettext "t"
purpose "Lays out the help lines, with a purpose long enough to be wrapped over two lines"
description "A description, which is wrapped as well when it is long enough: this one is."
versiontext "A version text"
section "Input options" sectiondesc="where the words come from, a description long enough that it has to be wrapped over lines"
option "file" f "the file to read, a help text long enough that it must wrap onto a second line at the column" string typestr="FILE" default="in.txt" optional
option "size" g "die Größe über alles, ein Hilfetext mit Umlauten, der lang genug ist, um umzubrechen" int min="1" max="9" optional
text "A text statement between the options"
option "flag" - "a flag" flag on
option "very-long-option-name-here" - "a text after a long option part" string optional details="Details of the long option, which are long enough to wrap, as details are wrapped from column two."
option "secret" - "hidden" optional hidden env="LAY_SECRET" details="secret details"
option "req" r "a required one" int required
section "Output"
option "wide" w "全角の説明は二つの列を取るので、折り返しも早くなります。全角の説明は二つの列を取るので" optional
defgroup "g1" groupdesc="the first group"
groupoption "ga" - "group option a" group="g1"
defmode "m1" modedesc="the first mode"
modeoption "ma" - "mode option" values="x","y" mode="m1" optional
operands "WORD" "the words" min="1" max="3"
QSP
# A program with commands: the Commands: block, a command's own views.
cat > "$work/commands.qsp" <<'QSP'
package "vc"
version "1"
gettext "t"
option "verbose" v "explain what is being done" flag off
command "commit" "record the changes, with a help text long enough to be wrapped onto its next line"
option "message" m "the message" string optional
operands "FILES" "the files to commit" max="3"
command "a-command-name-of-thirty-columns" "on a line of its own"
option "all" a "every one" optional hidden
QSP
# No package (its macro names it), the long usage with a mode's line.
cat > "$work/long.qsp" <<'QSP'
gettext "t"
option "count" c "how many" int optional
defmode "quiet" modedesc="say nothing"
modeoption "mute" m "no output" mode="quiet" optional
QSP
# No package, with a command: its usage names the macro, then the command.
cat > "$work/bare.qsp" <<'QSP'
gettext "t"
option "count" c "how many" int optional
command "go" "run it"
option "far" f "how far" int optional
QSP

# description, tool options, command lines (";" between them)
while IFS='|' read -r name options runs; do
  dir="$work/$name"
  mkdir -p "$dir/locale/de/LC_MESSAGES" || exit 1
  cp "$work/main.c" "$dir/" || exit 1
  (cd "$dir" && "$quillet" -i "../$name.qsp" $options) || fail "quillet $name.qsp failed"
  (cd "$work" && "$qsp" pot "$name.qsp") > "$dir/t.pot" || fail "qsp pot $name.qsp failed"
  msgen -o "$dir/same.po" "$dir/t.pot" || exit 1
  msgfilter --keep-header -i "$dir/same.po" -o "$dir/upper.po" tr a-z A-Z || exit 1
  build() {
    (cd "$dir" && $cc -std=c99 -Wall -Wextra -pedantic -Werror -DENABLE_NLS=1 \
                      -DPACKAGE='"long"' -DVERSION='"0"' "$@" -o prog main.c cmdline.c)
  }
  # Under the sanitizers where the compiler has them.
  build -g -fsanitize=address,undefined -fno-sanitize-recover=undefined 2>/dev/null || build ||
    fail "$name: the parser does not build"
  echo "$runs" | tr ';' '\n' > "$dir/runs"
  while read -r run; do
    # shellcheck disable=SC2086
    (cd "$dir" && LC_ALL=C LANGUAGE=de ./prog $run) > "$dir/english" || fail "$name $run failed"
    for catalogue in same upper; do
      msgfmt -o "$dir/locale/de/LC_MESSAGES/t.mo" "$dir/$catalogue.po" || exit 1
      (cd "$dir" && LC_ALL=C.UTF-8 LANGUAGE=de ./prog $run) > "$dir/$catalogue" ||
        fail "$name $run failed with the $catalogue catalogue"
    done
    cmp -s "$dir/english" "$dir/same" ||
      fail "$name $run: the texts translated to themselves are laid out otherwise:
$(diff "$dir/english" "$dir/same")"
    cmp -s "$dir/english" "$dir/upper" && fail "$name $run: nothing was translated"
    # Each word the help adds is in the template and looked up.
    for word in Usage: Group: Mode: Commands: Operands: default= 'possible values=' min= max= \
                env= '(mandatory)' 'Print help' 'Print version' ' or : '; do
      grep -qF "$word" "$dir/upper" && fail "$name $run: \"$word\" is not translated"
    done
    tr A-Z a-z < "$dir/english" > "$dir/english.lower"
    tr A-Z a-z < "$dir/upper" > "$dir/upper.lower"
    cmp -s "$dir/english.lower" "$dir/upper.lower" ||
      fail "$name $run: the texts translated to upper case are laid out otherwise:
$(diff "$dir/english" "$dir/upper")"
  done < "$dir/runs"
done <<'LIST'
views|--show-required|--help;--full-help;--detailed-help;--version
commands||--help;commit --help;a-command-name-of-thirty-columns --full-help
long|--long-help|--help
bare||--help;go --help
LIST
echo "the help views laid out at run time match"
