#!/bin/sh
# Runs a test program in a fresh folder of its own:
#   freshhome.sh FOLDER PROGRAM [ARGUMENT...]
# FOLDER is emptied and made again with home/ and tmp/ in it, which ctest
# names as the test's HOME and TMPDIR, so that every run starts from
# nothing of the user's and nothing an earlier run left.
set -eu
folder=$1
shift
rm -rf "$folder"
mkdir -p "$folder/home" "$folder/tmp"
exec "$@"
