#!/usr/bin/env bash
# The desktop install: `cmake --install` into a scratch prefix puts the binary,
# the assets, the menu entry and the icons where the desktop looks; the
# installed game starts from another folder, keeps its data in the XDG data
# folder and reads its own assets; `cpack -G DEB` packs the same files.
#   install_check.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/elsewhere" "$work/home"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }
for f in bin/nonogram share/applications/nonogram.desktop \
         share/icons/hicolor/64x64/apps/nonogram.png share/icons/hicolor/128x128/apps/nonogram.png \
         share/icons/hicolor/256x256/apps/nonogram.png share/icons/hicolor/scalable/apps/nonogram.svg \
         share/nonogram/assets/Xml/nonolo.xml share/nonogram/assets/NOTICE; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
grep -q '^Exec=nonogram$' "$prefix/share/applications/nonogram.desktop" || fail "the menu entry does not start nonogram"
grep -q '^Icon=nonogram$' "$prefix/share/applications/nonogram.desktop" || fail "the menu entry has no icon"

run() {  # run SCRIPT_TEXT: the installed game, headless, from another folder
  (cd "$work/elsewhere" && printf '%s\n' "$1" |
     env -u XDG_DATA_HOME HOME="$work/home" "${@:2}" "$prefix/bin/nonogram" --headless --script - >"$work/out.txt" 2>&1)
}
# With no XDG_DATA_HOME the data goes to ~/.local/share/nonogram; with it, there.
run $'wait 1s\nexpect scene == Loading\nquit' || { cat "$work/out.txt"; fail "the installed game does not start"; }
[ -f "$work/home/.local/share/nonogram/settings.store" ] || fail "no store in ~/.local/share/nonogram"
run $'wait 1s\nquit' XDG_DATA_HOME="$work/xdg" || fail "the installed game does not start with XDG_DATA_HOME"
[ -f "$work/xdg/nonogram/settings.store" ] || fail "no store in \$XDG_DATA_HOME/nonogram"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the folder it was started from"

# The installed game reads the installed assets, not the source tree's.
echo "not a catalogue" >"$prefix/share/nonogram/assets/Xml/nonolo.xml"
if run $'wait 5s\nquit'; then fail "a damaged installed catalogue went unnoticed"; fi
grep -q "Xml/nonolo" "$work/out.txt" || fail "the damaged installed catalogue is not named"

# The Debian package holds the same tree under /usr and says what it needs.
if command -v dpkg-deb >/dev/null && [ -f "$build/CPackConfig.cmake" ]; then
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
  deb=$(ls "$work"/deb/*.deb)
  listing=$(dpkg-deb -c "$deb")
  for f in ./usr/bin/nonogram ./usr/share/applications/nonogram.desktop \
           ./usr/share/icons/hicolor/256x256/apps/nonogram.png ./usr/share/nonogram/assets/Xml/nonolo.xml; do
    grep -qF " $f" <<<"$listing" || fail "the package lacks $f"
  done
  dpkg-deb -f "$deb" Depends | grep -q libsdl2-2.0-0 || fail "the package does not depend on SDL"
fi
echo "install: all good"
