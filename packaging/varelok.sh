#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Varelok in the learner's own folder. The program reads its texts from, and writes
# the notes and the practice progress to, its working directory, and the installed texts are
# read-only.
set -eu

self=$(readlink -f "$0")
prefix=$(dirname "$(dirname "$self")")
texts="$prefix/share/varelok/content"
program="$prefix/libexec/varelok/varelok"
folder="${XDG_DATA_HOME:-${HOME:?}/.local/share}/varelok"

mkdir -p "$folder/vezbe"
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
    temp=$(mktemp "$(dirname "$target")/.$(basename "$name").XXXXXX")
    cp "$source" "$temp"
    chmod 644 "$temp"
    mv -f "$temp" "$target"
done

cd "$folder"
exec "$program"
