#!/bin/bash
# Runs clang-tidy (the checks in .clang-tidy) over our own sources: the program, its tests, test tools
# and benchmarks; never over build/ nor the files moc and rcc generate. Any finding fails the run.
#
#   bash scripts/tidy.sh                       every source file
#   bash scripts/tidy.sh FILE...               only these (.cpp or .h, paths from the checkout's root)
#   bash scripts/tidy.sh $(git diff --name-only main -- '*.cpp' '*.h')    what a branch changed
#
# A header is checked through the sources that include it. It reads build/compile_commands.json, which
# the normal configure writes (cmake -S . -B build ...); build first, so that moc's files exist.
# TFX_TIDY_JOBS sets how many files are checked at once (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
database=build/compile_commands.json
if [ ! -f "$database" ]; then
    echo "tidy.sh: $database is missing; configure and build first:" >&2
    echo "  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build" >&2
    exit 2
fi
folders='(app|budget|controller|export|help|labels|messages|plan|platform|report|sheet|store|tests|bench)'

# The sources of the database that are ours, one absolute path a line.
ours=$(python3 - "$database" "$root" "$folders" <<'EOF'
import json, re, sys
database, root, folders = sys.argv[1:]
mine = re.compile('^' + re.escape(root) + '/' + folders + '/')
files = {e['file'] if e['file'].startswith('/') else e['directory'] + '/' + e['file']
         for e in json.load(open(database))}
print('\n'.join(sorted(f for f in files if mine.match(f))))
EOF
)

if [ $# -eq 0 ]; then
    selected=$ours
else
    selected=""
    for file in "$@"; do
        file=${file#./}
        if [ ! -f "$file" ]; then
            echo "tidy.sh: skipping $file (no such file)"
            continue
        fi
        case $file in
        *.h)
            # Every source of ours that names the header in an #include (by its path or its name).
            name=$(basename "$file")
            users=$(grep -l -E "^#include \"([^\"]*/)?${name//./\\.}\"" $ours /dev/null || true)
            [ -n "$users" ] || echo "tidy.sh: no source includes $file; it is not checked"
            selected+=$'\n'$users
            ;;
        *.cpp)
            if grep -qxF "$root/$file" <<<"$ours"; then
                selected+=$'\n'"$root/$file"
            else
                echo "tidy.sh: $file is not built in build/ (not ours or not configured); not checked"
            fi
            ;;
        *) echo "tidy.sh: skipping $file (not C++)" ;;
        esac
    done
    selected=$(sort -u <<<"$selected" | sed '/^$/d')
fi
if [ -z "$selected" ]; then
    echo "tidy.sh: nothing to check"
    exit 0
fi

# run-clang-tidy takes regular expressions of paths: each file exactly.
patterns=()
while read -r file; do
    patterns+=("^$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$file")\$")
done <<<"$selected"
count=$(wc -l <<<"$selected")
echo "clang-tidy on $count files"
log=$(mktemp)
# A source that many targets compile alike (tests/TestMain.cpp, once per test) has an entry per
# target, and clang-tidy checks a file once for each of its entries: keep one per set of definitions.
checked=$(mktemp -d)
trap 'rm -rf "$log" "$checked"' EXIT
python3 - "$database" "$checked/compile_commands.json" <<'EOF'
import json, shlex, sys
source, target = sys.argv[1:]
seen, kept = set(), []
for entry in json.load(open(source)):
    arguments = entry.get('arguments') or shlex.split(entry['command'])
    key = (entry['file'], tuple(sorted(a for a in arguments if a.startswith('-D'))))
    if key not in seen:
        seen.add(key)
        kept.append(entry)
json.dump(kept, open(target, 'w'), indent=1)
EOF
status=0
run-clang-tidy-14 -p "$checked" -quiet -j "${TFX_TIDY_JOBS:-3}" -header-filter="^$root/$folders/" \
    "${patterns[@]}" >"$log" 2>&1 || status=$?
# Leave out the command line it echoes for each file and the counts of suppressed warnings.
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -v -E '^(clang-tidy-14 |[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|Suppressed [0-9]+ warnings|Use -header-filter=|Use -system-headers)' || true
if [ "$status" -ne 0 ]; then
    echo "clang-tidy: findings above (status $status)"
    exit 1
fi
echo "clang-tidy: no findings"
