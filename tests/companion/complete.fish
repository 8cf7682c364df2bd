# complete.fish SCRIPTS CASES: for each "> LINE|" of CASES, the candidates
# `complete -C` gives for the line, one a line in byte order, a line feed
# in a candidate written as \n and a tab as \t, a description written as
# " (text)" after its candidate; "@ NAME" sources SCRIPTS/NAME.fish.
# `complete --escape` quotes each candidate as fish would insert it, so a
# line feed cannot split it; the harness reads the quoting back.
set -l scripts $argv[1]
while read -l line
    switch $line
        case '@ *'
            echo $line
            source $scripts/(string sub -s 3 -- $line).fish
        case '> *'
            echo $line
            set -l input (string replace -r -- '\|$' '' (string sub -s 3 -- $line))
            for result in (complete --escape -C"$input")
                set -l parts (string split -m 1 -- \t $result)
                set -l candidate (string unescape -- $parts[1] | string collect)
                set candidate (string replace -a -- \n '\n' "$candidate" |
                    string replace -a -- \t '\t')
                if set -q parts[2]
                    echo "$candidate ($parts[2])"
                else
                    echo $candidate
                end
            end | sort
    end
end <$argv[2]
