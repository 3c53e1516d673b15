#!/bin/bash
# Builds the Debian package, checks what it holds against what `cmake --install` puts, runs lintian,
# installs it with apt-get, starts the installed program once under a private X server and removes it.
#
# Usage: package.sh CMAKE CPACK BUILD_DIR [SHOT_DIR]
# Installing needs root; without it the test is skipped (exit code 77).
set -euo pipefail

cmake=$1
cpack=$2
build=$(realpath "$3")
shots=$(realpath "${4:-.}")
mkdir -p "$shots"

if [ "$(id -u)" -ne 0 ]; then
    echo "package: SKIPPED: installing a package needs root (the package is built and checked as root only)"
    exit 77
fi
if dpkg-query -W -f='${Status}' tallyfox 2>/dev/null | grep -q 'install ok installed'; then
    echo "package: SKIPPED: a tallyfox package is installed already; this test would replace and remove it"
    exit 77
fi

tag=package
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
for tool in dpkg-deb dpkg-shlibdeps lintian apt-get; do
    command -v "$tool" >/dev/null || fail "'$tool' is missing (bash scripts/deps.sh installs it)"
done
export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -y -q -o DPkg::Lock::Timeout=300)

# The package, built in a folder of its own so that nothing of it is left in the build tree.
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 \
    || fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/pkg/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -s "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
step "built $(basename "$deb")"

# Depends come from the shared libraries the programs really link.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libqt6core6 libqt6widgets6 libqt6printsupport6 libsqlite3-0; do
    [[ $depends == *"$library ("* ]] || fail "Depends lacks $library: $depends"
done
# Qt's German for standard buttons is recommended, not required: English works without it.
recommends=$(dpkg-deb --field "$deb" Recommends)
[[ $recommends == *qt6-translations-l10n* ]] || fail "Recommends lacks qt6-translations-l10n: $recommends"

# Every file `cmake --install` puts is in the package, and the package holds nothing else.
DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /usr >"$work/install.log" \
    || fail "cmake --install: $(cat "$work/install.log")"
(cd "$work/stage" && find . -type f -o -type l) | sed 's|^\./|/|' | sort >"$work/installed.txt"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort >"$work/packaged.txt"
[ -s "$work/installed.txt" ] || fail "cmake --install put no file"
if ! diff -u "$work/installed.txt" "$work/packaged.txt" >"$work/contents.diff"; then
    fail "the package's files differ from what cmake --install puts (- installed, + packaged):
$(cat "$work/contents.diff")"
fi
step "the package holds the $(wc -l <"$work/installed.txt") files cmake --install puts"

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || fail "lintian finds errors:
$(cat "$work/lintian.log")"
step "lintian: no errors ($(grep -c '^W:' "$work/lintian.log" || true) warnings)"

# Installed as a desktop installs a package; removed again whatever happens from here on.
removed=
remove_package() {
    [ -n "$removed" ] && return
    removed=yes
    "${apt[@]}" purge tallyfox >>"$work/apt.log" 2>&1 || true
}
trap 'remove_package; cleanup' EXIT
"${apt[@]}" install "$deb" >"$work/apt.log" 2>&1 || fail "apt-get install: $(tail -n 20 "$work/apt.log")"
for file in /usr/bin/tallyfox /usr/share/tallyfox/Example.tfx /usr/share/tallyfox/tfx_de.hlp \
    /usr/share/metainfo/org.example.tallyfox.metainfo.xml; do
    [ -e "$file" ] || fail "$file is not installed by the package"
done
# The type database learnt the budget type from the package (dpkg runs update-mime-database for it).
grep -q 'application/x-tallyfox' /usr/share/mime/types || fail "the installed type database lacks application/x-tallyfox"
step "installed"

start_desktop
fresh_home
mkdir -p "$work/docs"
start_program /usr/bin/tallyfox "$work/docs"
pass_splash 1
sheet=$(visible_window 'Newfile.tfx')
close_first_use_notice
import -window root "$shots/package-sheet.png"
close_sheet "$sheet"
[ -s "$HOME/Documents/Tallyfox/Newfile.tfx" ] || fail "the installed program made no document in the budget folder"
step "the installed program ran"

remove_package
grep -q 'install ok installed' <(dpkg-query -W -f='${Status}' tallyfox 2>/dev/null) && fail "tallyfox is still installed"
for file in /usr/bin/tallyfox /usr/share/tallyfox /usr/share/metainfo/org.example.tallyfox.metainfo.xml; do
    [ ! -e "$file" ] || fail "$file is left after the package was removed"
done
step "removed; passed"
