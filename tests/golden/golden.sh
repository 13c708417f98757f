#!/usr/bin/env bash
# Runs velmora-sim over every project of projects/ and compares what it writes and prints with
# the recorded outputs in expected/ byte for byte: the check listing, the JSON rows, the three
# tables, the pictures, the HTML export (its date line aside) and a new project file.
#
#   golden.sh VELMORA-SIM compare   fail on any difference (the test)
#   golden.sh VELMORA-SIM record    write expected/ anew (only after a wanted change)
#
# A locale other than C must not change a byte: every project is also checked, and one
# run compared, under a German number locale when the machine has one.
set -uo pipefail
sim=$1
mode=${2:-compare}
here=$(cd "$(dirname "$0")" && pwd)
expected=$here/expected
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C
# Only the fonts of fonts-dejavu-core, which the install script brings, whatever else the
# machine has: the pictures' text is then drawn alike everywhere.
mkdir -p "$work/fonts"
for f in /usr/share/fonts/truetype/dejavu/DejaVu{Sans,Sans-Bold,SansMono,SansMono-Bold,Serif,Serif-Bold}.ttf; do
    [ -f "$f" ] && ln -s "$f" "$work/fonts/"
done
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/fontcache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
export FONTCONFIG_FILE=$work/fonts.conf

out=$work/out
mkdir -p "$out"

# Projects whose pictures and HTML export are compared too (they cover both horn types, the
# chambers, driver 2 and the crossover).
html_projects=(frontloaded all-branches rear-loaded-tunnel crossover)

# Runs a command, keeps stdout, stderr and the exit code as files of `dir`.
capture() {
    local dir=$1
    shift
    mkdir -p "$dir"
    "$@" >"$dir/stdout" 2>"$dir/stderr"
    echo $? >"$dir/exit"
}

# The HTML page names the time of its export; blank that line's value.
mask_html_date() {
    local page=$1
    [ -f "$page" ] && sed -i -E 's#^[^<>]*[0-9]{1,2}:[0-9]{2}:[0-9]{2}[^<>]*<br></div>#DATE<br></div>#' "$page"
}

for project in "$here"/projects/*.vmx; do
    name=$(basename "$project" .vmx)
    dir=$out/$name
    capture "$dir/check" "$sim" check "$project"
    capture "$dir/run" "$sim" run "$project" --out "$dir/run/tables" --format json \
        --pictures "$dir/run/pictures"
    for h in "${html_projects[@]}"; do
        if [ "$h" = "$name" ]; then
            capture "$dir/html" "$sim" run "$project" --html "$dir/html/page.html"
            mask_html_date "$dir/html/page.html"
        fi
    done
done

# Four projects overlaid in the colour slots; --set and --sweep; a new project file.
p=$here/projects
capture "$out/overlay" "$sim" run "$p/frontloaded.vmx" "$p/rear-loaded.vmx" "$p/port.vmx" \
    "$p/profile7.vmx" --out "$out/overlay/tables" --pictures "$out/overlay/pictures"
capture "$out/set" "$sim" run "$p/base.vmx" --set Editl1=0.8 --set CBKontur=3 --set RGTreiber2=2 \
    --set "FWGrid[3,3]=1.5" --set "CheckListAuto[8]=0" --out "$out/set/tables" --format csv
capture "$out/sweep" "$sim" run "$p/frontloaded.vmx" --sweep EditAh=100:300:3 --out "$out/sweep/tables"
capture "$out/bad-set" "$sim" run "$p/base.vmx" --set NoSuchControl=1 --out "$out/bad-set/tables"
capture "$out/new" "$sim" new "$out/new/new.vmx"
capture "$out/help" "$sim" --help

# A German or French desktop locale (the install script generates both) gives the same bytes:
# the check of every project, and a run with its pictures and HTML export.
for loc in de_DE.UTF-8 fr_FR.UTF-8; do
    if ! locale -a 2>/dev/null | grep -qix "${loc%.UTF-8}.utf-\?8"; then
        echo "golden: locale $loc is not installed; its comparison is skipped" >&2
        continue
    fi
    for project in "$here"/projects/*.vmx; do
        name=$(basename "$project" .vmx)
        LC_ALL=$loc "$sim" check "$project" >"$work/loc-check" 2>"$work/loc-check-err"
        if ! cmp -s "$out/$name/check/stdout" "$work/loc-check" ||
            ! cmp -s "$out/$name/check/stderr" "$work/loc-check-err"; then
            echo "golden: check of $name differs under $loc" >&2
            exit 1
        fi
    done
    dir=$work/$loc
    LC_ALL=$loc capture "$dir/run" "$sim" run "$p/all-branches.vmx" --out "$dir/run/tables" \
        --format json --pictures "$dir/run/pictures"
    LC_ALL=$loc capture "$dir/html" "$sim" run "$p/all-branches.vmx" --html "$dir/html/page.html"
    mask_html_date "$dir/html/page.html"
    sed -i "s#$dir#$out/all-branches#g" "$dir/html/page.html"
    if ! diff -r "$out/all-branches/run" "$dir/run" >&2 ||
        ! diff -r "$out/all-branches/html" "$dir/html" >&2; then
        echo "golden: the run of all-branches differs under $loc" >&2
        exit 1
    fi
done

# Paths appear in messages and pages; make them independent of where the tree and the
# temporary folder are.
grep -rlF -e "$work" -e "$here" "$out" 2>/dev/null | while read -r f; do
    sed -i "s#$work#WORK#g; s#$here#GOLDEN#g" "$f"
done

if [ "$mode" = record ]; then
    # expected/*/files/ holds the project-file test's recordings (files_tests); keep them.
    find "$expected" -mindepth 1 -path '*/files' -prune -o -type f -print0 | xargs -0 -r rm -f
    cp -r "$out"/. "$expected"/
    find "$expected" -type d -empty -delete
    echo "golden: recorded $(find "$out" -type f | wc -l) files"
    exit 0
fi
if ! diff -r -x files "$expected" "$out" >"$work/diff" 2>&1; then
    head -c 4000 "$work/diff" >&2
    echo "golden: outputs differ from tests/golden/expected" >&2
    exit 1
fi
echo "golden: $(find "$out" -type f | wc -l) files identical"
