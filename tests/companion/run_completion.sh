#!/usr/bin/env bash
# run_completion.sh SHELL WRITE_SCRIPTS QSP CASES [DESCRIPTION...]
# Writes the completion scripts with WRITE_SCRIPTS, and with QSP those of
# the descriptions *.qsp beside this script and of the DESCRIPTIONs given
# (<name>.<shell> from <name>.qsp, as a user makes them), asks SHELL (bash, zsh or
# fish, without any rc file; bash-nounset is bash under `set -u`, where any
# unset variable a script reads ends the shell) for the candidates of every
# case line in CASES through complete.SHELL, and compares them with the
# table.  The shell runs
# in a scratch directory holding a.txt, b.dat and sub/c.txt, so file-name
# candidates are known; a file named pwned* anywhere in the scratch tree
# afterwards means a script ran a command taken from a description.
# Exit 77 (skipped) when SHELL is not installed, or when the harness exits
# with 77 (zsh without its zsh/zpty module).
set -euo pipefail

shell=$1 writer=$2 qsp=$3 cases=$4
shift 4
program=${shell%-nounset}
if ! command -v "$program" >/dev/null 2>&1; then
  echo "skipped: $program is not installed"
  exit 77
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/scripts" "$scratch/work/sub" "$scratch/home"
"$writer" "$scratch/scripts"
for description in "$here"/*.qsp "$@"; do
  name=$(basename "$description" .qsp)
  "$qsp" completion "$program" -o "$scratch/scripts/$name.$program" "$description"
done
touch "$scratch/work/a.txt" "$scratch/work/b.dat" "$scratch/work/sub/c.txt"

export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config
export XDG_DATA_HOME=$scratch/home/.local/share XDG_CACHE_HOME=$scratch/home/.cache
export LC_ALL=C TERM=dumb
unset ZDOTDIR BASH_ENV ENV

case $shell in
  bash) run=(bash --norc --noprofile "$here/complete.bash") ;;
  bash-nounset) run=(bash --norc --noprofile -u "$here/complete.bash") ;;
  zsh) run=(zsh -f "$here/complete.zsh") ;;
  fish) run=(fish --no-config "$here/complete.fish") ;;
  *) echo "unknown shell $shell" >&2; exit 2 ;;
esac

grep -v -e '^# ' -e '^#$' -e '^$' "$cases" >"$scratch/expected"
status=0
(cd "$scratch/work" && "${run[@]}" "$scratch/scripts" "$scratch/expected") >"$scratch/actual" ||
  status=$?
if [ $status -eq 77 ]; then
  echo "skipped: $shell cannot run the harness"
  exit 77
elif [ $status -ne 0 ]; then
  echo "FAILED: the $shell harness exited with status $status"
fi
if ! diff -u "$scratch/expected" "$scratch/actual"; then
  echo "FAILED: $shell candidates differ from $cases (- expected, + actual)"
  status=1
fi
pwned=$(find "$scratch" -name 'pwned*' -print)
if [ -n "$pwned" ]; then
  echo "FAILED: a completion script ran a command from the description: $pwned"
  status=1
fi
exit $status
