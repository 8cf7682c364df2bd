# complete.zsh SCRIPTS CASES: for each "> LINE|" of CASES, the matches that
# zsh's completion system adds for the line, one a line in byte order;
# "@ NAME" sources SCRIPTS/NAME.zsh.  An interactive zsh -f runs in a
# pseudo-terminal (zsh/zpty) with compinit; a widget bound to ^X^T runs
# complete-word on the typed line while a compadd wrapper records every
# match (compadd -O; control characters made visible, a line feed as
# ^J), then clears the line and publishes the record.
zmodload zsh/zpty 2>/dev/null || exit 77
local scripts=$1 cases=$2 record=$PWD/../zsh-matches line input junk
integer tries

zpty -b zsh_under_test zsh -f -i
zpty -w zsh_under_test "PS1= PS2= RPS1=; unsetopt beep auto_list auto_menu list_beep"
zpty -w zsh_under_test "autoload -Uz compinit && compinit -u -D"
zpty -w zsh_under_test 'compadd() {
  if (( ${@[(I)-[OAD]*]} )); then builtin compadd "$@"; return; fi
  local -a __matches
  builtin compadd -O __matches "$@"
  (( $#__matches )) && print -rl -- "${(@V)__matches}" >>'${(q)record}'.part
  builtin compadd "$@"
}'
zpty -w zsh_under_test '__record_completion() {
  : >|'${(q)record}'.part
  zle complete-word
  BUFFER= CURSOR=0
  mv -f '${(q)record}'.part '${(q)record}'
}
zle -N __record_completion; bindkey "^X^T" __record_completion'

while IFS= read -r line; do
  case $line in
    ('@ '*)
      print -r -- $line
      zpty -w zsh_under_test "source ${(q)scripts}/${(q)line#@ }.zsh"
      ;;
    ('> '*)
      print -r -- $line
      input=${${line#> }%|}
      rm -f $record
      zpty -w -n zsh_under_test "$input"$'\C-x\C-t'
      tries=0
      while [[ ! -e $record ]] && (( tries++ < 200 )); do
        sleep 0.05
      done
      if [[ ! -e $record ]]; then
        print -r -- "(no answer from zsh)"
        continue
      fi
      sort $record
      while zpty -rt zsh_under_test junk 2>/dev/null; do :; done
      ;;
  esac
done <$cases
zpty -d zsh_under_test
