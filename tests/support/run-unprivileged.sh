#!/bin/sh
# Runs a test program as the unprivileged user "nobody": root reads and writes
# regardless of permissions, so checks on read-only files and folders only run
# for another user. The program is copied to a fresh folder that user can read,
# with a home of its own; the program's arguments follow its path. Exits 77
# (skipped) when not run as root, or when there is no such user or no setpriv.
set -eu
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
    echo "not root: the program's own run covers these checks"
    exit 77
fi
if ! id nobody >/dev/null 2>&1 || ! command -v setpriv >/dev/null 2>&1; then
    echo "no user \"nobody\" or no setpriv here"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 0755 "$work"
cp "$program" "$work/"
mkdir "$work/home"
chown nobody "$work/home"
cd "$work/home"
env -u XDG_RUNTIME_DIR HOME="$work/home" \
    setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups -- "$work/$(basename "$program")" "$@"
