#!/usr/bin/env bash
# Builds the Debian package and checks it as a player's system meets it: the control
# fields, the file list, lintian, the desktop entry and software-centre metadata, the
# manual pages; then unpacks it into a temporary root and runs both programs from there,
# far from the build folder, so the window must find its media by the installed layout.
#
# check_package.sh BUILD_DIR SOURCE_DIR VERSION APP_ID TRANSCRIPT_CHECK WORK_DIR
set -uo pipefail
build=$1 source=$2 version=$3 app_id=$4 transcript_check=$5 work=$6

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work/empty"

# Built as the README says, in no locale at all (a fresh system has none), and never
# judged by a package an earlier run left behind.
deb="$build/dorvalin_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
if ! env -u LC_ALL -u LC_CTYPE -u LANG -u LANGUAGE \
     cmake --build "$build" --target package >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: the package target failed" >&2
  exit 1
fi
[ -f "$deb" ] || { echo "FAIL: no $deb" >&2; exit 1; }

# The checks below read and print Russian text.
export LC_ALL=C.UTF-8

# Control fields. A version constraint on the Qt libraries shows that dpkg-shlibdeps,
# not a hand-written list, found them.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = dorvalin ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', project() says $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" =~ .+\ \<.+@.+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
depends=$(field Depends)
for package in 'libqt6widgets6 (>= ' 'libqt6gui6 (>= ' 'libqt6core6 (>= ' 'libc6 (>= ' \
               'libsdl2-2.0-0' 'fonts-dejavu-core'; do
  [[ ", $depends" == *", $package"* ]] || fail "Depends lacks '$package': $depends"
done

# The changelog and the metainfo name the version being packaged as their newest.
changelog_version=$(dpkg-parsechangelog -l "$source/packaging/changelog" -S Version)
[ "$changelog_version" = "$version" ] ||
  fail "the changelog's newest entry is $changelog_version, project() says $version"
release=$(grep -o -m1 '<release version="[^"]*"' "$source/packaging/$app_id.metainfo.xml.in")
[ "$release" = "<release version=\"$version\"" ] ||
  fail "the metainfo's newest release is $release, project() says $version"

# The file list, exactly: Debian's places for games, nothing stray.
{
  printf '%s\n' \
    usr/games/dorvalin usr/games/dorvalin-odds usr/games/dorvalin-text \
    "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
    usr/share/doc/dorvalin/copyright usr/share/doc/dorvalin/changelog.gz \
    usr/share/man/man6/dorvalin.6.gz usr/share/man/man6/dorvalin-odds.6.gz \
    usr/share/man/man6/dorvalin-text.6.gz \
    usr/share/man/ru/man6/dorvalin.6.gz usr/share/man/ru/man6/dorvalin-odds.6.gz \
    usr/share/man/ru/man6/dorvalin-text.6.gz usr/share/locale/en/LC_MESSAGES/dorvalin.mo
  for size in 16x16 32x32 64x64; do echo "usr/share/icons/hicolor/$size/apps/$app_id.png"; done
  (cd "$source" && find bmp wav -type f -printf 'usr/share/games/dorvalin/%p\n')
} | sort >"$work/expected-files"
dpkg-deb --fsys-tarfile "$deb" | tar -t --quoting-style=literal | grep -v '/$' |
  sed 's|^\./||' | sort >"$work/files"
diff -u "$work/expected-files" "$work/files" >&2 || fail "the file list differs (- expected, + packaged)"

# lintian: no errors. Warnings are shown for the record.
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 ||
  fail "lintian reports errors"
sed 's/^/lintian: /' "$work/lintian"

root="$work/root"
dpkg-deb -x "$deb" "$root"

desktop="$root/usr/share/applications/$app_id.desktop"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
desktop-file-validate "$desktop" >&2 || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" >"$work/appstream" 2>&1 ||
  { cat "$work/appstream" >&2; fail "appstreamcli rejects $metainfo"; }
# One id ties the metainfo, the desktop entry and the icon together.
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"

# Manual pages: groff has nothing to warn about, and man renders each page.
for page in "$root"/usr/share/man/man6/*.gz "$root"/usr/share/man/ru/man6/*.gz; do
  name=${page#"$root"}
  warnings=$(zcat "$page" | groff -ww -k -man -Tutf8 -z 2>&1)
  [ -z "$warnings" ] || fail "groff warns on $name: $warnings"
  rendered=$(MANWIDTH=80 man -l "$page" 2>"$work/man-errors")
  [ -s "$work/man-errors" ] && fail "man -l $name says: $(cat "$work/man-errors")"
  [[ "$rendered" == *"$(basename "$page" .6.gz)"* ]] || fail "man -l $name renders nothing useful"
done

# The terminal game from the unpacked root plays a whole winning night.
route="$source/tests/transcripts/routes/winning_night_stun_gun"
(cd "$work/empty" && "$transcript_check" "$root/usr/games/dorvalin-text" "$route.script" "$route.expected") >&2 ||
  fail "dorvalin-text from the package does not play $route.script"

# The English edition from the unpacked root finds its catalogue, as any relocated tree does.
(cd "$work/empty" && echo exit | "$root/usr/games/dorvalin-text" --lang en --script - >/dev/null) ||
  fail "dorvalin-text from the package plays no English"

# The odds from the unpacked root: on the stairs, home is certain.
odds=$("$root/usr/games/dorvalin-odds" --lang en scene=90) || fail "dorvalin-odds from the package fails"
[[ "$odds" == *"best play:  100.0000 %"* ]] || fail "dorvalin-odds from the package says: $odds"

# The window from the unpacked root, off screen, started from an empty folder: it must
# open its first mood picture from the packaged media and still be running then. The
# system calls show which file it opened; 60 s only catches a window that never gets
# there.
trace="$work/window.strace"
(cd "$work/empty" && exec env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
   strace -f -qq -s 4096 -e trace=openat -e signal=none -o "$trace" \
   "$root/usr/games/dorvalin") 2>"$work/window.stderr" &
tracer=$!
opened=
for _ in $(seq 600); do
  opened=$(sed -nE 's|^[0-9]+ +openat\([^"]*"([^"]*/bmp/1\.bmp)".*\) = [0-9]+$|\1|p' "$trace" 2>/dev/null | head -1)
  [ -n "$opened" ] || ! kill -0 "$tracer" 2>/dev/null && break
  sleep 0.1
done
if [ -z "$opened" ]; then
  fail "the window never opened bmp/1.bmp; it said: $(cat "$work/window.stderr")"
elif [ "$(realpath "$opened")" != "$root/usr/share/games/dorvalin/bmp/1.bmp" ]; then
  fail "the window opened $opened, not the packaged mood picture"
fi
window=$(awk 'NR == 1 { print $1 }' "$trace")
if kill -0 "$tracer" 2>/dev/null; then
  kill -TERM "$window" 2>/dev/null
else
  fail "the window ended by itself; it said: $(cat "$work/window.stderr")"
fi
wait "$tracer"
status=$?
# Ended by our SIGTERM (143), or cleanly (0) where the window handles the signal itself.
[ "$status" = 143 ] || [ "$status" = 0 ] ||
  fail "the window exited with status $status; it said: $(cat "$work/window.stderr")"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "package $deb: all checks passed"
