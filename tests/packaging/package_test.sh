#!/usr/bin/env bash
# The Debian package made from the built tree, checked as an office would install it: its files,
# control data, desktop entry, metainfo and manual page; then the package unpacked into a
# temporary root runs its help, commands on fresh program folders and its windows.
# Arguments: BUILD_DIR CPACK FIRST_IDLE_PROBE
set -euo pipefail
build=$1 cpack=$2 probe=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

version=$("$build/src/stavor" --version | cut -d' ' -f2)
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb="$work/out/stavor_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb"

# Exactly the program's files, nothing of the tests or the build.
expected="./usr/bin/stavor
./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/stavor/libstavor_jet.so
./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/stavor/libstavor_windows.so
./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/stavor/libstavor_xlsx.so
./usr/share/applications/ru.stavor.Stavor.desktop
./usr/share/doc/stavor/changelog.gz
./usr/share/doc/stavor/copyright
./usr/share/icons/hicolor/128x128/apps/stavor.png
./usr/share/icons/hicolor/16x16/apps/stavor.png
./usr/share/icons/hicolor/24x24/apps/stavor.png
./usr/share/icons/hicolor/256x256/apps/stavor.png
./usr/share/icons/hicolor/32x32/apps/stavor.png
./usr/share/icons/hicolor/48x48/apps/stavor.png
./usr/share/icons/hicolor/64x64/apps/stavor.png
./usr/share/icons/hicolor/scalable/apps/stavor.svg
./usr/share/man/man1/stavor.1.gz
./usr/share/metainfo/ru.stavor.Stavor.metainfo.xml
./usr/share/stavor/demo_farms.json
./usr/share/stavor/reference_books.json"
files=$(dpkg-deb -c "$deb" | grep -v '^d' | awk '{print $6}' | LC_ALL=C sort)
[ "$files" = "$(LC_ALL=C sort <<<"$expected")" ] || fail "package files differ:$(diff <(echo "$expected" | LC_ALL=C sort) <(echo "$files"))"

# The version from the project, dependencies found from the libraries, no maintainer scripts.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "dependencies not computed: $(dpkg-deb -f "$deb" Depends)"
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-translations-l10n, fonts-liberation2" ] || fail "recommends"
dpkg-deb -e "$deb" "$work/control"
[ -z "$(ls "$work/control" | grep -E '^(pre|post)(inst|rm)$')" ] || fail "maintainer scripts: $(ls "$work/control")"
lintian --fail-on error --suppress-tags-from-file /dev/null "$deb" || fail "lintian found errors"

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/ru.stavor.Stavor.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/ru.stavor.Stavor.metainfo.xml" || fail "metainfo"

# The manual page reads without warnings and names every command and option the help names.
manual="$root/usr/share/man/man1/stavor.1.gz"
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>"$work/man.err") || fail "man"
[ ! -s "$work/man.err" ] || fail "manual page: $(cat "$work/man.err")"
stavor="$root/usr/bin/stavor"
export HOME="$work/home" && unset XDG_DATA_HOME STAVOR_HOME
help=$("$stavor" --help) || fail "stavor --help"
for command in $(sed -n '/^Команды:/,/^$/s/^  \([a-z-]*\) .*/\1/p' <<<"$help"); do
  grep -qx "   $command" <<<"$page" || fail "manual page lacks the command $command"
  for option in $("$stavor" help "$command" | sed -n 's/^  --\([a-z-]*\).*/\1/p'); do
    grep -qE "^       --$option( |\$)" <<<"$page" || fail "manual page lacks $command --$option"
  done
done

# A fresh folder, given or the user's own: the installed program never writes beside itself.
region="Оренбургская область"
"$stavor" totals --home "$work/fresh" --region "$region" --year 2026 >/dev/null || fail "totals on a fresh folder"
[ -f "$work/fresh/stavor.mdb" ] || fail "no working database in the fresh folder"
"$stavor" totals --region "$region" --year 2026 >/dev/null || fail "totals in the user's folder"
[ -f "$HOME/.local/share/stavor/stavor.mdb" ] || fail "no working database in the user's data folder"
[ "$(ls "$root/usr/bin")" = stavor ] || fail "the program wrote beside itself: $(ls "$root/usr/bin")"

# The shipped data is read from share/stavor: a region renamed there is the one a new folder knows.
sed -i 's/"Оренбургская область"/"Проверочная область"/' "$root/usr/share/stavor/reference_books.json"
"$stavor" totals --home "$work/renamed" --region "Проверочная область" --year 2026 >/dev/null ||
  fail "the shipped reference books in share/stavor are not used"

# The windows library is found from the installed program; the main window reaches its first idle
# without the workbook writer's, the Jet reader's and the server client's libraries, which load on
# first use.
idle=$(QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loaded" timeout 120 \
  "$stavor" --home "$work/windows" --demo) || true
[ "$idle" = idle ] || fail "the installed windows did not start"
! grep -hE 'file=([^ ]*/)?lib(xlsxwriter|mdb|pq|stavor_xlsx|stavor_jet)[.]' "$work"/loaded.* || fail "loaded at start"

# The modules are found from the installed program: a workbook is written, a Jet file is read.
"$stavor" totals --home "$work/fresh" --region "$region" --year 2026 --export >/dev/null || fail "totals --export"
[ -f "$work/fresh/doc/outstavor.xlsx" ] || fail "no workbook written by the installed writer module"
jet=$(dirname "$0")/../fixtures/jet/DateTestDatabase.mdb
! "$stavor" import-jet --home "$work/jet" "$jet" 2>"$work/jet.err" || fail "a foreign Jet file imported"
grep -q "нет таблицы spobl" "$work/jet.err" || fail "the installed Jet reader: $(cat "$work/jet.err")"
echo "package $deb checked"
