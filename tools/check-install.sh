#!/bin/sh
# Checks the two installations. Runs after tools/brivanta.sh test.
#  - The Debian package: lintian (errors fail, warnings are listed), the
#    AppStream description, no library search path in the program.
#  - The portable folder: stripped, starts from a path with spaces, keeps its
#    data when made again, and loads libraries only from the system's folders.
#  - As root in CI (CI=true) or with BRIVANTA_REAL_INSTALL=1: the package
#    installed for real over a version that kept the program in /opt/brivanta,
#    started by a user who is not root, upgraded to a newer version and
#    removed; the user's data folder and the shared folder's password file must
#    stay byte for byte the same throughout. It changes the machine (a package,
#    a user, /etc/brivanta.conf), so it runs only on a machine meant for it.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build="${BRIVANTA_BUILD_DIR:-$here/build}"
scratch=$(mktemp -d)
chmod 755 "$scratch"
screen=""
program=""
real=""
cleanup() {
    [ -z "$program" ] || finish
    if [ -n "$real" ]; then
        dpkg -P brivanta >/dev/null 2>&1 || true
        userdel -r "$user" >/dev/null 2>&1 || true
        groupdel "$group" >/dev/null 2>&1 || true
        rm -rf /opt/brivanta /etc/brivanta.conf
    fi
    [ -z "$screen" ] || kill "$screen" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

sh "$here/tools/install-missing.sh" lintian appstream binutils xvfb xdotool

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A virtual screen of its own, so that the windows the program shows can be
# looked for by their titles.
Xvfb -displayfd 3 -nolisten tcp -ac -screen 0 1280x1024x24 3>"$scratch/display" >/dev/null 2>&1 &
screen=$!
for _ in 1 2 3 4 5 6 7 8 9 10; do [ -s "$scratch/display" ] && break; sleep 0.5; done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$scratch/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# launch starts the program in the background; window waits until the
# program shows a window with the given title (failing when it ends first) and
# gives its id; finish ends the program.
launch() {
    "$@" >"$scratch/program.log" 2>&1 &
    program=$!
}
window() {
    tries=0
    while :; do
        for id in $(xdotool search --onlyvisible --class '^Brivanta$' 2>/dev/null); do
            [ "$(xdotool getwindowname "$id" 2>/dev/null)" != "$1" ] || { echo "$id"; return 0; }
        done
        if ! kill -0 "$program" 2>/dev/null; then
            cat "$scratch/program.log" >&2
            fail "the program ended without showing \"$1\""
        fi
        tries=$((tries + 1))
        [ "$tries" -lt 60 ] || fail "the program shows no window \"$1\""
        sleep 0.5
    done
}
finish() {
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=""
}
login=" Brivanta - Controllo di accesso"
# Starts the program and checks that it comes to the login screen.
starts() {
    launch "$@"
    window "$login" >/dev/null
    finish
}

# Runs a command with the loader's trace and checks that every library came
# from the system's folders: none from the program's folder, a home or a share.
libraries_from_system() {
    # Every process of the command, root's or the user's, writes its own trace here.
    mkdir -p "$scratch/ld" && chmod 1777 "$scratch/ld"
    trace="$scratch/ld/trace"
    rm -f "$trace".*
    LD_DEBUG=libs LD_DEBUG_OUTPUT="$trace" timeout 4 "$@" >/dev/null 2>&1 || true
    cat "$trace".* >"$scratch/ld.log"
    grep -q 'calling init:' "$scratch/ld.log" || fail "no loader trace for $*"
    outside=$(sed -n 's/.*\(trying file\|calling init:\|file\)[= ]\(\/[^ ]*\).*/\2/p' "$scratch/ld.log" |
        grep -v -E '^/(usr/)?lib(64|x32|/x86_64-linux-gnu)?/' | sort -u || true)
    [ -z "$outside" ] || fail "libraries looked for outside the system's folders: $outside"
    ! grep -q -E 'R(UN)?PATH from file [^)]*/brivanta\)' "$scratch/ld.log" ||
        fail "the loader followed a search path recorded in the program"
}

no_search_path() {
    ! readelf -d "$1" | grep -q -E 'RPATH|RUNPATH' || fail "$1 records a library search path"
}

# Names, owners, modes and contents of everything under the folders given,
# but for what the program adds beside the data while it runs: its automatic
# backups, the lock file and presence files that tell a restore who else is
# running, and the agenda's index of the appointments (with the file it is
# written to first).
snapshot() {
    for folder in "$@"; do
        (cd "$folder" && find . \( -path ./Backup -o -name 'Postazioni.lck*' -o -name 'Indice_Agenda.bin*' \) -prune -o \
            -printf '%p %m %u %g\n' | sort &&
            find . \( -path ./Backup -o -name 'Postazioni.lck*' -o -name 'Indice_Agenda.bin*' \) -prune -o -type f \
                -exec sha256sum {} + | sort)
    done
}
# The same without the files a 1.0 installation kept beside the data.
snapshot_of_data() {
    snapshot "$@" | grep -v -E '\./(brivanta|Avviso\.mp3|Guida\.pdf)( |$)'
}

# The width and height a PNG file's header gives, as "WxH".
png_size() {
    od -An -j16 -N8 -tu1 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }'
}

# --- The package --------------------------------------------------------------
sh "$here/tools/brivanta.sh" package >/dev/null
version=$(sed -n 's/^project(Brivanta VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
deb="$build/brivanta_${version}_amd64.deb"
[ -f "$deb" ] || fail "$deb was not made"

lintian -I --pedantic --fail-on error --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log" >&2; fail "lintian finds errors"; }
echo "lintian: no errors; what it says:"
sed 's/^/    /' "$scratch/lintian.log"

dpkg -x "$deb" "$scratch/root"
app="$scratch/root/usr/lib/brivanta"
for f in brivanta unins000.dll Avviso.mp3 Guida.pdf; do
    [ -f "$app/$f" ] || fail "the package has no $f in /usr/lib/brivanta"
done
[ "$(readlink "$scratch/root/usr/bin/brivanta")" = ../lib/brivanta/brivanta ] || fail "/usr/bin/brivanta"
no_search_path "$app/brivanta"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/it.brivanta.Brivanta.metainfo.xml" >/dev/null ||
    fail "appstreamcli rejects the metainfo file"
for size in 16 22 24 32 48 64 128 256; do
    icon="$scratch/root/usr/share/icons/hicolor/${size}x$size/apps/brivanta.png"
    [ -f "$icon" ] && [ "$(png_size "$icon")" = "${size}x$size" ] || fail "no ${size}x$size icon"
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the dependencies do not name Qt"
echo "package: $(basename "$deb") has its files, icons, AppStream description and dependencies"

# --- The portable folder --------------------------------------------------------
portable="$scratch/Chiavetta USB/Brivanta portatile"
sh "$here/tools/brivanta.sh" portable "$portable" >/dev/null
for f in brivanta unins000.dll Avviso.mp3 Guida.pdf; do
    [ -f "$portable/$f" ] || fail "the portable folder has no $f"
done
! readelf -S "$portable/brivanta" | grep -q -E '\.symtab|\.debug_' || fail "the portable program is not stripped"
no_search_path "$portable/brivanta"
starts env HOME="$scratch/home" "$portable/brivanta"
libraries_from_system env HOME="$scratch/home" "$portable/brivanta"
[ ! -e "$scratch/home/Brivanta" ] || fail "the portable program made a personal folder"
printf 'password changed' >"$portable/unins000.dll"
printf 'archive' >"$portable/Contatti.pro"
before=$(snapshot "$portable" | grep -E 'unins000|Contatti')
sh "$here/tools/brivanta.sh" portable "$portable" >/dev/null
[ "$(snapshot "$portable" | grep -E 'unins000|Contatti')" = "$before" ] || fail "making the folder again changed its data"
echo "portable folder: stripped ($(du -h "$portable/brivanta" | cut -f1)), starts from a path with spaces, keeps its data"

# --- A real installation --------------------------------------------------------
if [ "$(id -u)" -ne 0 ] || { [ "${CI:-}" != true ] && [ "${BRIVANTA_REAL_INSTALL:-}" != 1 ]; }; then
    echo "real installation: skipped (needs root, and CI=true or BRIVANTA_REAL_INSTALL=1)"
    exit 0
fi
[ ! -e /opt/brivanta ] && [ ! -e /etc/brivanta.conf ] && ! dpkg -s brivanta >/dev/null 2>&1 ||
    fail "this machine already has Brivanta installed or configured"

user=brivantaprova
group=brivantasalone
home="/home/$user"
apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q "$@" >"$scratch/apt.log" 2>&1 ||
        { cat "$scratch/apt.log" >&2; fail "apt-get $*"; }
}
real=yes
groupadd "$group"
useradd -m -G "$group" -s /bin/sh "$user"
# Runs a command as the user, in the user's home or in HOME_OF_USER.
as_user="$scratch/as-user"
printf '#!/bin/sh\nexec runuser -u %s -- env HOME="${HOME_OF_USER:-%s}" XDG_RUNTIME_DIR=%s "$@"\n' \
    "$user" "$home" "$scratch/runtime-$user" >"$as_user"
chmod 755 "$as_user"
mkdir -p "$scratch/runtime-$user" && chown "$user" "$scratch/runtime-$user" && chmod 700 "$scratch/runtime-$user"

# Version 1.0 kept the program in /opt/brivanta; the salon's shared setup made
# that folder writable for its group, so it also holds archives and a changed
# password.
old="$scratch/old"
mkdir -p "$old/DEBIAN" "$old/opt/brivanta"
cp "$app/brivanta" "$app/Avviso.mp3" "$app/Guida.pdf" "$app/unins000.dll" "$old/opt/brivanta/"
printf 'Package: brivanta\nVersion: 1.0.0\nArchitecture: amd64\nMaintainer: Brivanta <info@brivanta.it>\nDescription: old layout\n' \
    >"$old/DEBIAN/control"
dpkg-deb --root-owner-group -b "$old" "$scratch/brivanta_1.0.0_amd64.deb" >/dev/null
apt_get install "$scratch/brivanta_1.0.0_amd64.deb"
chgrp "$group" /opt/brivanta /opt/brivanta/unins000.dll
chmod g+w /opt/brivanta /opt/brivanta/unins000.dll
printf '[Accesso]\r\nValore=0A1B2C\r\n' >/opt/brivanta/unins000.dll
# One whole client record (all its fields empty): data the program's own
# check of the archives at its backups finds sound.
head -c 3372 /dev/zero >/opt/brivanta/Contatti.pro
# ... and each other user had a personal copy of the program in ~/Brivanta.
mkdir -p "$home/Brivanta/Documenti_Allegati"
cp /opt/brivanta/brivanta /opt/brivanta/Avviso.mp3 /opt/brivanta/Guida.pdf "$home/Brivanta/"
printf '[Accesso]\r\nValore=3D4E5F\r\n' >"$home/Brivanta/unins000.dll"
head -c 6744 /dev/zero >"$home/Brivanta/Contatti.pro"
printf 'allegato' >"$home/Brivanta/Documenti_Allegati/foto.jpg"
chown -R "$user:$user" "$home/Brivanta"
shared_before=$(snapshot_of_data /opt/brivanta)

apt_get install "$deb"
[ ! -e /opt/brivanta/brivanta ] || fail "the upgrade left the old program in /opt/brivanta"
[ "$(snapshot /opt/brivanta)" = "$shared_before" ] || fail "the upgrade from 1.0 changed the shared folder"
grep -q '^Cartella=/opt/brivanta$' /etc/brivanta.conf || fail "the shared folder is not named in /etc/brivanta.conf"
"$as_user" sh -c 'test ! -w /usr/lib/brivanta' || fail "a user can write the program's folder"
no_search_path /usr/lib/brivanta/brivanta

# The shared folder, as named after the upgrade.
starts "$as_user" brivanta
libraries_from_system "$as_user" brivanta
[ "$(snapshot /opt/brivanta)" = "$shared_before" ] || fail "starting the program changed the shared folder"
# The personal folder: the copy of the old program goes, the data stays.
mv /etc/brivanta.conf "$scratch/brivanta.conf"
personal_before=$(snapshot_of_data "$home/Brivanta")
starts "$as_user" brivanta
[ "$(snapshot "$home/Brivanta")" = "$personal_before" ] || fail "the first start changed the personal data"
# A new user is asked whether to make the personal folder, which then gets
# the initial password and nothing of the program.
mkdir "$home/nuovo" && chown "$user" "$home/nuovo"
launch env HOME_OF_USER="$home/nuovo" "$as_user" brivanta
question=$(window Brivanta)
xdotool windowfocus --sync "$question" key Return
window "$login" >/dev/null
finish
cmp -s "$home/nuovo/Brivanta/unins000.dll" /usr/lib/brivanta/unins000.dll || fail "no initial password for a new user"
[ "$(ls "$home/nuovo/Brivanta" | grep -v -x -e Backup -e 'Postazioni\.lck.*')" = unins000.dll ] ||
    fail "the new personal folder holds more than the password"
rm -rf "$home/nuovo"
mv "$scratch/brivanta.conf" /etc/brivanta.conf
echo "real installation: upgraded from 1.0 with the shared and the personal data kept; a new user gets a folder;"
echo "    the program starts as $user"

# A newer package made from the same build, then removal: no data folder changes.
data_before="$(snapshot "$home/Brivanta" /opt/brivanta)"
newer="$scratch/newer"
dpkg-deb -R "$deb" "$newer"
sed -i "s/^Version: .*/Version: $version+1/" "$newer/DEBIAN/control"
dpkg-deb --root-owner-group -b "$newer" "$scratch/brivanta_${version}+1_amd64.deb" >/dev/null
apt_get install "$scratch/brivanta_${version}+1_amd64.deb"
[ "$(dpkg-query -W -f='${Version}' brivanta)" = "$version+1" ] || fail "the newer package is not installed"
[ "$(snapshot "$home/Brivanta" /opt/brivanta)" = "$data_before" ] || fail "the upgrade changed a data folder"
starts "$as_user" brivanta
apt_get remove brivanta
[ "$(snapshot "$home/Brivanta" /opt/brivanta)" = "$data_before" ] || fail "the removal changed a data folder"
dpkg --purge brivanta >/dev/null 2>&1
[ "$(snapshot "$home/Brivanta" /opt/brivanta)" = "$data_before" ] || fail "the purge changed a data folder"
[ ! -e /usr/lib/brivanta ] || fail "the removal left /usr/lib/brivanta"
echo "real installation: upgraded to $version+1, removed and purged with every data folder unchanged"
