# complete.fish SCRIPTS CASES: for each "> LINE|" of CASES, the candidates
# `complete -C` gives for the line, one a line in byte order, a description
# written as " (text)" after its candidate; "@ NAME" sources
# SCRIPTS/NAME.fish.
set -l scripts $argv[1]
while read -l line
    switch $line
        case '@ *'
            echo $line
            source $scripts/(string sub -s 3 -- $line).fish
        case '> *'
            echo $line
            set -l input (string replace -r -- '\|$' '' (string sub -s 3 -- $line))
            complete -C"$input" | string replace -r -- '\t(.*)$' ' ($1)' | sort
    end
end <$argv[2]
