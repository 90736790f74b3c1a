#!/bin/sh
# Builds the program and what is installed beside it as the quick start does (scripts/run's target), in
# a build tree of its own, installs it into a scratch directory and builds its Debian package, and
# checks what a user's machine and a Debian archive get: the program, its desktop entry, icon, AppStream description,
# manual pages in English and Russian, all as the validators and lintian want them, and nothing of
# Debian's own; a package with Debian's licence and changelog beside them, that depends on the package
# of every shared library the program is linked with or must open, and recommends the ones it does
# without. A second build in a folder of another name gives the same program and package.
#
#   package_test.sh SOURCE_DIRECTORY
set -eu
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*" >&2; exit 1; }
# A step whose output matters only when it fails.
quietly() { "$@" >"$scratch/step.log" 2>&1 || { cat "$scratch/step.log" >&2; fail "failed: $*"; }; }

# Times in the package are the source's, as in Debian's own builds: the date of the changelog's entry.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog --file "$source/debian/changelog" --show-field Timestamp)
export SOURCE_DATE_EPOCH
build=$scratch/build
quietly cmake -S "$source" -B "$build" -G Ninja -DBUILD_TESTING=OFF
quietly cmake --build "$build" --target installed_files --parallel 4
# Packaging tools run the tests after the build: without them there are none to run, and no error.
quietly cmake --build "$build" --target test
program=$build/numerical-methods
root=$scratch/root
quietly cmake --install "$build" --prefix "$root"
metainfo=share/metainfo/invalid.numerical_methods.numerical_methods.metainfo.xml
for file in bin/numerical-methods share/applications/numerical-methods.desktop "$metainfo" \
            share/man/man1/numerical-methods.1.gz share/man/ru/man1/numerical-methods.1.gz \
            share/icons/hicolor/scalable/apps/numerical-methods.svg; do
  test -f "$root/$file" || fail "not installed: $file"
done
# Debian's licence file, changelog and lintian's notes are for the Debian package alone.
for directory in share/doc share/lintian; do
  test -e "$root/$directory" && fail "installed beside the program: $directory"
done
for size in 16 32 48 64 128 256; do
  icon=share/icons/hicolor/${size}x$size/apps/numerical-methods.png
  file "$root/$icon" | grep -q "PNG image data, $size x $size," || fail "not a $size × $size PNG: $icon"
done
"$root/bin/numerical-methods" --version | grep -Eqx 'numerical-methods [0-9]+\.[0-9]+\.[0-9]+' ||
  fail "the installed program does not tell its version"

desktop=$root/share/applications/numerical-methods.desktop
desktop-file-validate "$desktop"
grep -qx 'Exec=numerical-methods --window' "$desktop" || fail "the desktop entry does not open the window"
grep -qx 'Icon=numerical-methods' "$desktop" || fail "the desktop entry has not the program's icon"
appstreamcli validate --no-net --pedantic "$root/$metainfo" >"$scratch/appstream" ||
  { cat "$scratch/appstream"; fail "the AppStream description is not valid"; }
# Infos and pedantic remarks aside, which the project's .invalid domain draws.
if grep -E '^[EW]:' "$scratch/appstream"; then fail "appstreamcli has warnings"; fi

# mandoc takes the section from the file name's last dot, so the page keeps its own name (the scratch
# folder's random name may hold a dot followed by a digit).
mkdir "$scratch/pages"
for page in man1 ru/man1; do
  unpacked="$scratch/pages/numerical-methods.1"
  zcat "$root/share/man/$page/numerical-methods.1.gz" >"$unpacked"
  grep -Eq '^\.TH NUMERICAL-METHODS 1 [0-9]{4}-[0-9]{2}-[0-9]{2} ' "$unpacked" ||
    fail "$page/numerical-methods.1 is no manual page of section 1 with a date"
  # Style remarks aside: the Russian lines are long in mandoc's escapes of Cyrillic.
  mandoc -Tlint -W warning "$unpacked" || fail "mandoc finds faults in $page/numerical-methods.1"
  for word in COLORTERM NO_COLOR NUMERICAL_METHODS_DEBUG_LOG Ctrl+L Ctrl+C 130; do
    grep -q "$word" "$unpacked" || fail "$page/numerical-methods.1 does not mention $word"
  done
done

quietly cpack -G DEB -B "$scratch/package" --config "$build/CPackConfig.cmake"
package=$(ls "$scratch"/package/*.deb)
for file in usr/bin/numerical-methods usr/share/doc/numerical-methods/copyright \
            usr/share/doc/numerical-methods/changelog.Debian.gz usr/share/lintian/overrides/numerical-methods; do
  dpkg-deb --contents "$package" | grep "\./$file\$" >/dev/null || fail "the package lacks $file"
done
dpkg-deb --extract "$package" "$scratch/unpacked"
objdump -h "$scratch/unpacked/usr/bin/numerical-methods" | grep -q '\.comment' && fail "the packaged program keeps its .comment"
# lintian's errors and warnings, and its notes on hardening, stripping, the icon and the desktop entry.
lintian --info --display-level '>=info' "$package" >"$scratch/lintian" 2>&1 || true
if grep -E '^[EW]:' "$scratch/lintian"; then fail "lintian has errors or warnings"; fi
if grep -E 'hardening|bindnow|unneeded-section|desktop-entry|icon|manpage' "$scratch/lintian"; then
  fail "lintian has notes on what the package sets out to do"
fi

depends=$(dpkg-deb --field "$package" Depends)
recommends=$(dpkg-deb --field "$package" Recommends)
named() {  # whether the comma-separated list $1 names the package $2
  case ", $1," in *", $2,"* | *", $2 ("*) return 0 ;; *) return 1 ;; esac
}
multiarch=$(dpkg-architecture --query DEB_HOST_MULTIARCH)
owner() { dpkg -S "*/$multiarch/$1" | head -n 1 | cut -d: -f1; }
# The libraries it links with, and libchafa, which it opens for the graphics screen.
for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }') libchafa.so.0; do
  named "$depends" "$(owner "$library")" || fail "the package's Depends ($depends) lacks $(owner "$library"), which holds $library"
done
# As new a libchafa as the functions the program looks up need.
chafa="libchafa0 (>= $(sh "$(dirname "$0")/lowest_libchafa.sh" "$source"))"
case ", $depends," in *", $chafa,"*) ;; *) fail "Depends ($depends) lacks $chafa" ;; esac
# Debian's C++ runtime, whose fixes reach the program, not a copy linked in.
for library in libstdc++.so.6 libgcc_s.so.1; do
  objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }' | grep -qx "$library" ||
    fail "the program is not linked with the shared $library"
done
# SDL for the window and the tones, and the direct-colour terminal descriptions: without them the
# program still runs in a terminal.
for recommended in "$(owner libSDL2-2.0.so.0)" ncurses-term; do
  named "$recommends" "$recommended" || fail "the package's Recommends ($recommends) lacks $recommended"
  named "$depends" "$recommended" && fail "the package's Depends ($depends) forces $recommended"
done
echo "Depends: $depends"
echo "Recommends: $recommends"

# The same source built again in a folder of another name: the same program and the same package.
again=$scratch/elsewhere/build-again
quietly cmake -S "$source" -B "$again" -G Ninja -DBUILD_TESTING=OFF
quietly cmake --build "$again" --target installed_files --parallel 4
quietly cpack -G DEB -B "$scratch/package-again" --config "$again/CPackConfig.cmake"
cmp "$program" "$again/numerical-methods" || fail "two builds in different folders make different programs"
cmp "$package" "$scratch"/package-again/*.deb || fail "two builds in different folders make different packages"
