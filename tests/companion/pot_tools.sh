#!/bin/sh
# gettext's own tools accept the PO template qsp pot writes: msgfmt --check
# passes it, msgmerge brings a translation up to it (keeping what was
# translated), and msgfmt refuses a translation of a message flagged as a
# format whose conversions differ.  Skips (status 77) without the tools.
#
#   pot_tools.sh QSP WORK_DIR DESCRIPTION...
set -u
qsp=$1 work=$2
shift 2
command -v msgfmt >/dev/null 2>&1 && command -v msgmerge >/dev/null 2>&1 || exit 77
rm -rf "$work" && mkdir -p "$work" || exit 1
fail() { echo "$*" >&2; exit 1; }

# A description of the texts the other fixtures lack: escapes, an empty
# help text, a text given twice.
cat > "$work/odd.qsp" <<'QSP'
package "odd"
purpose "Tabs\tand \"quotes\"\\ and ??\nover lines\n"
option "empty" e "" optional
option "twice" t "Print help and exit too" optional
option "again" a "Print help and exit too" optional
text "\n"
QSP

n=0
for description in "$work/odd.qsp" "$@"; do
  n=$((n + 1))
  pot="$work/$n.pot"
  (cd "$(dirname "$description")" && SOURCE_DATE_EPOCH=0 "$qsp" pot "$(basename "$description")") \
    > "$pot" || fail "qsp pot $description failed"
  msgfmt --check -o /dev/null "$pot" 2>"$work/$n.err" ||
    fail "msgfmt --check refuses the template of $description: $(cat "$work/$n.err")"
  # A German translation of one help text and one format, made from the
  # template, merged with it again.
  sed -e 's/charset=CHARSET/charset=UTF-8/' \
      -e '/^msgid "Print help and exit"$/{n;s/.*/msgstr "Hilfe zeigen und beenden"/;}' \
      -e '/^msgid "%s: out of memory\\n"$/{n;s/.*/msgstr "%s: kein Speicher\\n"/;}' \
      "$pot" > "$work/$n.de.po"
  msgfmt --check -o /dev/null "$work/$n.de.po" 2>/dev/null ||
    fail "msgfmt --check refuses a sound translation of $description"
  msgmerge -q -o "$work/$n.merged.po" "$work/$n.de.po" "$pot" ||
    fail "msgmerge cannot update a translation from the template of $description"
  grep -q '^msgstr "Hilfe zeigen und beenden"$' "$work/$n.merged.po" &&
    grep -q '^msgstr "%s: kein Speicher\\n"$' "$work/$n.merged.po" ||
    fail "msgmerge lost the translations of $description"
  # The formats are flagged: a translation with other conversions is refused.
  sed -e '/^msgid "%s: out of memory\\n"$/{n;s/.*/msgstr "%d: kein Speicher\\n"/;}' \
      "$work/$n.de.po" > "$work/$n.bad.po"
  if msgfmt --check -o /dev/null "$work/$n.bad.po" 2>/dev/null; then
    fail "msgfmt accepts a format translated with other conversions ($description)"
  fi
done
echo "$n templates pass"
