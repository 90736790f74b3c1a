#!/bin/sh
# Installs the built program into a scratch directory and builds its Debian package, and checks what a
# user's machine gets: the program, its desktop entry and its manual pages in English and Russian, and a
# package that depends on the package of every shared library the program is linked with.
#
#   package_test.sh BUILD_DIRECTORY PROGRAM
set -eu
build=$1
program=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*" >&2; exit 1; }

root=$scratch/root
cmake --install "$build" --prefix "$root" >/dev/null
for file in bin/numerical-methods share/applications/numerical-methods.desktop \
            share/man/man6/numerical-methods.6.gz share/man/ru/man6/numerical-methods.6.gz; do
  test -f "$root/$file" || fail "not installed: $file"
done
"$root/bin/numerical-methods" --version | grep -Eqx 'numerical-methods [0-9]+\.[0-9]+\.[0-9]+' ||
  fail "the installed program does not tell its version"
desktop-file-validate "$root/share/applications/numerical-methods.desktop"
grep -qx 'Exec=numerical-methods --window' "$root/share/applications/numerical-methods.desktop" ||
  fail "the desktop entry does not open the window"
for page in man6 ru/man6; do
  zcat "$root/share/man/$page/numerical-methods.6.gz" | grep -q '^\.TH NUMERICAL-METHODS 6 ' ||
    fail "$page/numerical-methods.6 is no manual page of section 6"
done

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
package=$(ls "$scratch"/package/*.deb)
depends=$(dpkg-deb --field "$package" Depends)
dpkg-deb --contents "$package" | grep '\./usr/bin/numerical-methods$' >/dev/null || fail "the package lacks the program"
multiarch=$(dpkg-architecture --query DEB_HOST_MULTIARCH)
# The libraries it links with, and those it opens when first needed.
for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }') libSDL2-2.0.so.0 libchafa.so.0; do
  owner=$(dpkg -S "*/$multiarch/$library" | head -n 1 | cut -d: -f1)
  case ", $depends" in
    *", $owner "* | *", $owner,"* | *", $owner") ;;
    *) fail "the package's Depends ($depends) lacks $owner, which holds $library" ;;
  esac
done
echo "Depends: $depends"
