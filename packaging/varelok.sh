#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Varelok in the learner's own folder. The program reads its texts from, and writes
# the notes and the practice progress to, its working directory, and the installed texts are
# read-only. When the folder cannot be made or filled, the program starts only to show the
# learner what failed and where.
set -eu

self=$(readlink -f "$0")
prefix=$(dirname "$(dirname "$self")")
texts="$prefix/share/varelok/content"
program="$prefix/libexec/varelok/varelok"

# The cause of a failed command, from its message in the C locale, as the program names it.
cause_of() {
    case "$1" in
    *"No space left"* | *"Disk quota exceeded"* | *"File too large"*) echo nospace ;;
    *"Read-only file system"* | *"Permission denied"* | *"Operation not permitted"*) echo readonly ;;
    *) echo other ;;
    esac
}

# Shows what failed and where, in a window; never returns.
fail() {
    exec "$program" --launcher-failed "$1" "$2"
}

temp=
# A launcher stopped half-way leaves no copy behind.
trap 'rm -f "$temp"' EXIT
trap 'rm -f "$temp"; exit 1' HUP INT TERM

if [ -n "${XDG_DATA_HOME:-}" ]; then
    folder="$XDG_DATA_HOME/varelok"
elif [ -n "${HOME:-}" ]; then
    folder="$HOME/.local/share/varelok"
else
    fail nohome ""
fi

error=$(LC_ALL=C mkdir -p "$folder/vezbe" 2>&1) || fail "$(cause_of "$error")" "$folder"
# Copies a launcher killed outright left behind; an hour is more than any copy takes, so a
# second launcher's copy in progress is never among them.
find "$folder" "$folder/vezbe" -maxdepth 1 -type f \( -name '.*.nuv.??????' -o -name '.*.gift.??????' \) \
    -mmin +60 -exec rm -f {} + 2>/dev/null || true
# The study texts, and the practice bank in vezbe/; the progress file Vezbe.sqlite and any
# bank file of the learner's own stay as they are.
for source in "$texts"/*.nuv "$texts"/vezbe/*.gift; do
    [ -f "$source" ] || continue
    name=${source#"$texts"/}
    # The notes are the learner's: never shipped over.
    [ "$name" = "Beleske.nuv" ] && continue
    target="$folder/$name"
    cmp -s "$source" "$target" 2>/dev/null && continue
    # Copy beside, then rename over: a reader, or a second launcher, never sees half a file.
    temp=$(LC_ALL=C mktemp "$(dirname "$target")/.$(basename "$name").XXXXXX" 2>&1) || {
        error=$temp
        temp=
        fail "$(cause_of "$error")" "$folder"
    }
    error=$(LC_ALL=C cp "$source" "$temp" 2>&1 && LC_ALL=C chmod 644 "$temp" 2>&1 &&
        LC_ALL=C mv -f "$temp" "$target" 2>&1) || {
        rm -f "$temp"
        temp=
        fail "$(cause_of "$error")" "$folder"
    }
    temp=
done

cd "$folder"
exec "$program"
