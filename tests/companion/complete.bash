# complete.bash SCRIPTS CASES: for each "> LINE|" of CASES, the candidates
# that the function registered for the line's command puts in COMPREPLY, one
# a line in byte order, after the case line itself; "@ NAME" sources
# SCRIPTS/NAME.bash.  The line is cut into COMP_WORDS as readline does
# with the default COMP_WORDBREAKS: at blanks, and around runs of "=" and
# ":"; a backslash keeps the next character in the word.

# Sets `words` to the words of $1, the last one being the current word.
split_line() {
  local s=$1 c w= kind= i
  words=()
  for (( i = 0; i < ${#s}; i++ )); do
    c=${s:i:1}
    if [[ $c == [[:space:]] ]]; then
      [[ -n $kind ]] && words+=("$w")
      w= kind=
    elif [[ $c == [=:] ]]; then
      [[ $kind == text ]] && { words+=("$w"); w=; }
      kind=break w+=$c
    else
      [[ $kind == break ]] && { words+=("$w"); w=; }
      if [[ $c == '\' ]]; then
        c+=${s:i+1:1}
        (( i++ ))
      fi
      kind=text w+=$c
    fi
  done
  words+=("$w")
}

complete_line() {
  local -a words spec
  local function cur
  split_line "$1"
  read -r -a spec <<<"$(complete -p -- "${words[0]}")"
  for (( i = 0; i < ${#spec[@]}; i++ )); do
    [[ ${spec[i]} == -F ]] && function=${spec[i + 1]}
  done
  COMP_WORDS=("${words[@]}")
  COMP_CWORD=$(( ${#words[@]} - 1 ))
  COMP_LINE=$1
  COMP_POINT=${#1}
  COMP_TYPE=9 COMP_KEY=9
  cur=${words[COMP_CWORD]}
  [[ $cur == *[=:]* ]] && cur=
  COMPREPLY=()
  "$function" "${words[0]}" "$cur" "${words[COMP_CWORD - 1]}"
  (( ${#COMPREPLY[@]} )) && printf '%s\n' "${COMPREPLY[@]}" | sort
  return 0
}

while IFS= read -r line || [[ -n $line ]]; do
  case $line in
    '@ '*)
      printf '%s\n' "$line"
      source "$1/${line#@ }.bash"
      ;;
    '> '*)
      printf '%s\n' "$line"
      input=${line#> }
      complete_line "${input%|}"
      ;;
  esac
done <"$2"
