#!/usr/bin/env bash
# The desktop installation end to end: installs the build into a scratch tree and checks every
# file (desktop entry, AppStream metainfo, icon sizes, programs free of build-tree paths),
# builds the Debian package, installs it on this machine, runs /usr/bin/plimbo from it under a
# virtual X server until its window closes cleanly, then removes the package again and checks
# that nothing of it is left in /usr.
#
# usage: package_test.sh BUILD_DIR APP_ID VERSION WM_DELETE
# Exits 77 (skipped) when not root or when a tool it needs is missing; scripts/setup installs
# them. It changes the system's package set, so CTest runs it alone.
set -uo pipefail

build="$1"
app_id="$2"
version="$3"
wm_delete="$4"
scratch=""
programs=(plimbo plimbo-sim plimbo-save plimbo-bench plimbo-capture)
icon_sizes=(64 128 256 512)

source "$(dirname "$0")/../window/virtual_display.sh"
fail() {
    echo "FAIL: $*"
    [ -n "$scratch" ] && [ -f "$scratch/plimbo.log" ] && sed 's/^/  plimbo: /' "$scratch/plimbo.log"
    exit 1
}
step() { echo "== $*"; }

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
for tool in dpkg dpkg-deb dpkg-shlibdeps cpack desktop-file-validate appstreamcli identify readelf; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (run scripts/setup)"
done
require_virtual_display_tools
[ -x "$wm_delete" ] || skip "no wm_delete helper (the X11 development files were missing)"

scratch="$(mktemp -d)"
installed_by_us=""
remove_package() {
    if [ -n "$installed_by_us" ]; then
        dpkg -r plimbo >/dev/null 2>&1
        installed_by_us=""
    fi
}
package_cleanup() {
    remove_package
    rm -rf "$scratch"
}
trap package_cleanup EXIT

# The files an installation into PREFIX under ROOT must hold.
expected_files() {
    local prefix="$1"
    for p in "${programs[@]}"; do echo "$prefix/bin/$p"; done
    echo "$prefix/share/applications/$app_id.desktop"
    echo "$prefix/share/metainfo/$app_id.metainfo.xml"
    for s in "${icon_sizes[@]}"; do echo "$prefix/share/icons/hicolor/${s}x${s}/apps/$app_id.png"; done
}

check_tree() {
    local root="$1"
    while read -r file; do
        [ -f "$root$file" ] || fail "missing $file"
    done < <(expected_files /usr)
    for p in "${programs[@]}"; do
        [ -x "$root/usr/bin/$p" ] || fail "/usr/bin/$p is not executable"
        # A run path into the build tree would make the installed program depend on it.
        if readelf -d "$root/usr/bin/$p" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
            fail "/usr/bin/$p keeps a run path into the build tree"
        fi
    done
    desktop-file-validate "$root/usr/share/applications/$app_id.desktop" ||
        fail "the desktop entry is not valid"
    grep -qx "Icon=$app_id" "$root/usr/share/applications/$app_id.desktop" ||
        fail "the desktop entry does not name the icon $app_id"
    # The window's class is the program's name: docks group the window with its entry.
    grep -qx "StartupWMClass=plimbo" "$root/usr/share/applications/$app_id.desktop" ||
        fail "the desktop entry does not name the window class plimbo"
    for key in 'Name\[ko\]' 'Comment\[ko\]'; do
        grep -q "^$key=." "$root/usr/share/applications/$app_id.desktop" ||
            fail "the desktop entry has no $key"
    done
    appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
        fail "the metainfo is not valid"
    grep -q '<summary xml:lang="ko">.' "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
        fail "the metainfo has no Korean summary"
    grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
        "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
        fail "the metainfo does not launch $app_id.desktop"
    for s in "${icon_sizes[@]}"; do
        local icon="$root/usr/share/icons/hicolor/${s}x${s}/apps/$app_id.png"
        local seen
        seen="$(identify -format '%m %wx%h %A' "$icon")" || fail "the ${s} px icon is not a picture"
        # %A is the alpha channel's state: the icon's corners are clear.
        case "$seen" in
            "PNG ${s}x${s} "[Bb]lend* | "PNG ${s}x${s} "[Tt]rue*) ;;
            *) fail "the ${s} px icon is '$seen', not a ${s}x${s} PNG with alpha" ;;
        esac
    done
}

start="$(date +%s)"
step "install into a scratch tree"
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$scratch/install.log")"
check_tree "$scratch/root"
echo "installed:"
(cd "$scratch/root" && find . -type f | sort | sed 's/^\./  /')

step "build the Debian package"
mkdir -p "$scratch/package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$scratch/cpack.log")"
deb="$scratch/package/plimbo_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$scratch/package")"
control="$(dpkg-deb -f "$deb")"
echo "$control" | grep -E '^(Package|Version|Architecture|Section|Depends):'
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 \
    libfontconfig1 fonts-comfortaa fonts-nanum fonts-material-design-icons-iconfont; do
    echo "$depends" | grep -qE "(^|, )$needed( |,|$)" || fail "Depends lacks $needed: $depends"
done
# The game mixes its own sounds on SDL's audio device.
if echo "$depends" | grep -q "libsdl2-mixer"; then
    fail "Depends still names SDL_mixer: $depends"
fi
[ "$(dpkg-deb -f "$deb" Section)" = "games" ] || fail "the section is not games"

step "install the package"
if dpkg-query -W -f='${Status}' plimbo 2>/dev/null | grep -q "install ok installed"; then
    echo "removing a stale plimbo package"
    dpkg -r plimbo >/dev/null || fail "could not remove the stale plimbo package"
fi
dpkg -i "$deb" >"$scratch/dpkg.log" 2>&1 || {
    installed_by_us=yes
    fail "dpkg -i failed: $(cat "$scratch/dpkg.log")"
}
installed_by_us=yes
listed="$(dpkg -L plimbo)"
while read -r file; do
    echo "$listed" | grep -qx "$file" || fail "dpkg -L plimbo does not list $file"
done < <(expected_files /usr)
check_tree ""

step "run the installed game"
start_virtual_display
trap 'cleanup; package_cleanup' EXIT
# From an empty folder with a fresh data folder: nothing of the build or source tree is near.
mkdir -p "$work/data" "$work/cwd"
(cd "$work/cwd" && PLIMBO_DATA_DIR="$work/data" exec /usr/bin/plimbo) >"$scratch/plimbo.log" 2>&1 &
app_pid=$!
await_window 2 /usr/bin/plimbo
echo "window $window: ${WIDTH}x${HEIGHT} at ${X},${Y}"
# The fonts and everything else it draws come from the system, so the window shows a picture.
if command -v import >/dev/null && command -v convert >/dev/null; then
    import -window root "$scratch/screen.png" || fail "no screenshot"
    brightest="$(convert "$scratch/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
        -colorspace Gray -format '%[fx:maxima]' info:)"
    [ "$brightest" != "0" ] || fail "the installed game's window shows nothing but black"
fi
close_window_expecting_exit "$wm_delete" 20 /usr/bin/plimbo

step "remove the package"
dpkg -r plimbo >"$scratch/dpkg.log" 2>&1 || fail "dpkg -r failed: $(cat "$scratch/dpkg.log")"
installed_by_us=""
dpkg-query -W -f='${Status}' plimbo 2>/dev/null | grep -q "install ok installed" &&
    fail "plimbo is still installed"
while read -r file; do
    case "$file" in
        /usr/*) [ -f "$file" ] && fail "$file is left after dpkg -r" ;;
    esac
done < <(echo "$listed")
echo "PASS: installed, packaged, ran from /usr/bin and removed cleanly in $(($(date +%s) - start)) s"
