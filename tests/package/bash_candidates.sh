#!/usr/bin/env bash
# bash_candidates.sh SCRIPT LINE: sources the bash completion SCRIPT and
# prints, in byte order, the candidates that the function it registers for
# the first word of LINE gives with the cursor at LINE's end.  LINE's words
# are plain: split at blanks, nothing quoted.
source "$1" || exit 2
line=$2
read -r -a COMP_WORDS <<<"$line"
[[ $line == *' ' ]] && COMP_WORDS+=('')
COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
COMP_LINE=$line COMP_POINT=${#line}
spec=$(complete -p -- "${COMP_WORDS[0]}") || exit 2
function=${spec#*-F }
function=${function%% *}
"$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
(( ${#COMPREPLY[@]} )) && printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
exit 0
