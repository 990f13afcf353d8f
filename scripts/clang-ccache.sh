#!/usr/bin/env bash
# Runs a clang compile through ccache (CMakeLists.txt makes it clang's compiler launcher).
# A clang precompiled header holds the absolute paths of its checkout: another clone given it
# from the cache would read its headers a second time, and everything compiled against it
# misses there, since ccache hashes the header's bytes. So a precompiled header is cached for
# its own path only, and beside it (ccache's pch_external_checksum) a checksum of its command
# and of the files it read, with the checkout's path left out, stands for it in the hash of what
# is compiled against it. The header that such a compile includes is named relative to the
# build folder, as ccache names the other paths, so that the command is the same in every clone,
# and is left out of the files ccache checks before it preprocesses: CMake writes the checkout's
# path into it, and the checksum already takes it.
# Usage: clang-ccache.sh <ccache> <compiler> <argument>...
set -euo pipefail
ccache=$1
shift
args=("$@")
pch="" uses_pch="" out="" depfile="" header=""
for ((i = 0; i < ${#args[@]}; i++)); do
  case ${args[i]} in
    -emit-pch) pch=1 ;;
    -include-pch) uses_pch=1 ;;
    -o) out=${args[i + 1]} ;;
    -MF) depfile=${args[i + 1]} ;;
    -include)
      if [ "${args[i + 1]-}" = -Xclang ]; then
        args[i + 2]=${args[i + 2]#"$PWD/"}
        header=${args[i + 2]}
      fi ;;
  esac
done
if [ -z "$pch" ]; then
  CCACHE_PCH_EXTSUM=1 CCACHE_IGNOREHEADERS=${uses_pch:+$header} exec "$ccache" "${args[@]}"
fi
rm -f "$out.sum"
CCACHE_BASEDIR='' "$ccache" "${args[@]}"
# The checksum takes the command and the names and texts of the files read (CMake's generated
# header names the checkout); without one (a file gone) the header's own bytes are hashed.
base=${CCACHE_BASEDIR:?}
inputs() {
  printf '%s\n' "${args[@]}"
  sed -e '1s/^[^:]*://' -e 's/\\$//' "$depfile" |
    xargs -r perl -0777 -pe 'BEGIN { $SIG{__WARN__} = sub { die @_ } } print "\n== $ARGV\n"'
}
if inputs | base=$base perl -pe 's/\Q$ENV{base}\E//g' | sha256sum >"$out.sum.tmp"; then
  mv "$out.sum.tmp" "$out.sum"
else
  rm -f "$out.sum.tmp"
fi
