#!/usr/bin/env bash
# Lays out a program folder: the executable beside Data (with the demo
# database built from the schema), Import (with a sample Get Latest file),
# Export, Help and components.
# An existing database is kept, so that what the user entered is not lost.
set -euo pipefail
build=$1
dest=$2
src=$(cd "$(dirname "$0")/.." && pwd)
umask 077
mkdir -p "$dest"/{Data,Import,Export,Help,components}
cp "$build/tallyroll" "$dest/"
cp "$build"/components/lib*.so "$dest/components/"
cp "$src"/help/*.html "$dest/Help/" 2>/dev/null || true
cp "$src/db/GetLatestSample.txt" "$dest/Import/"
db="$dest/Data/TKMLEA.mdb"
if [ ! -f "$db" ]; then
  tmp="$db.new"
  rm -f "$tmp"
  cat "$src/db/schema.sql" "$src/db/demo.sql" | sqlite3 -bail "$tmp"
  mv "$tmp" "$db"
fi
