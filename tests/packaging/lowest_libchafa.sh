#!/bin/sh
# Prints the lowest version of libchafa0 that has every libchafa function the program looks up, as
# Debian's symbols file for libchafa0 dates them.
#   lowest_libchafa.sh SOURCE_DIRECTORY
set -eu
source=$1
symbols=$(dpkg-query --control-path libchafa0 symbols)
lowest=0
for function in $(grep -ho '"chafa_[a-z0-9_]*"' "$source"/src/platform/terminal/*.cpp | tr -d '"' | sort -u); do
  version=$(awk -v symbol="$function@Base" '$1 == symbol { print $2 }' "$symbols")
  [ -n "$version" ] || { echo "libchafa0's symbols file lacks $function" >&2; exit 1; }
  if dpkg --compare-versions "$version" gt "$lowest"; then lowest=$version; fi
done
[ "$lowest" != 0 ] || { echo "the program looks up no libchafa function" >&2; exit 1; }
echo "$lowest"
