#!/bin/sh
# Builds the source package and its binary packages as a Debian developer does, from a clean copy of
# the source (the files git knows, as a clone of this tree has them) with its upstream tarball beside
# it: dpkg-buildpackage -us -uc, which runs the tests that need nothing beyond the build. Checks lintian
# on the upload, what the two packages hold and depend on, the autopkgtests on the unpacked program, and
# that a second build in a folder of another name, without the tests, gives the same packages.
#
#   debian_package_test.sh SOURCE_DIRECTORY
set -eu
source=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*" >&2; exit 1; }

version=$(dpkg-parsechangelog --file "$source/debian/changelog" --show-field Version)
upstream=${version%-*}
epoch=$(dpkg-parsechangelog --file "$source/debian/changelog" --show-field Timestamp)

# The source as a clone has it in FOLDER/numerical-methods-VERSION, and the upstream tarball beside it:
# what `git archive` makes of it, without debian/.
clean_source() {
  tree=$1/numerical-methods-$upstream
  mkdir -p "$tree"
  git -C "$source" ls-files -z --cached --others --exclude-standard |
    (cd "$source" && xargs -0 sh -c 'for file; do [ -e "$file" ] && printf "%s\0" "$file"; done' - |
     xargs -0 cp --parents -t "$tree")
  (cd "$1" && tar --create --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$epoch" \
     --exclude="numerical-methods-$upstream/debian" "numerical-methods-$upstream" |
     gzip -9 --no-name >"numerical-methods_$upstream.orig.tar.gz")
}

# dpkg-buildpackage in FOLDER with the build options given; its output only when it fails.
build() {
  (cd "$1/numerical-methods-$upstream" && DEB_BUILD_OPTIONS="$2" dpkg-buildpackage -us -uc >"$1/build.log" 2>&1) ||
    { tail -n 150 "$1/build.log" >&2; fail "dpkg-buildpackage failed in $1 ($2)"; }
}

first=$scratch/first
again=$scratch/elsewhere/again
clean_source "$first"
clean_source "$again"
parallel=parallel=$(nproc)
build "$first" "$parallel" &
first_build=$!
build "$again" "nocheck $parallel" &
second_build=$!
wait "$first_build" || fail "the build with the tests failed"
wait "$second_build" || fail "the build without the tests failed"
grep -q 'tests passed' "$first/build.log" || fail "dpkg-buildpackage ran no tests"

# lintian's errors and warnings fail; every other note, pedantic ones too, is shown.
lintian --pedantic --display-level '>=pedantic' "$first"/numerical-methods_*.changes >"$scratch/lintian" 2>&1 || true
cat "$scratch/lintian"
if grep -E '^[EW]:' "$scratch/lintian" >/dev/null; then fail "lintian has errors or warnings"; fi

# The same packages from the second folder, built without the tests.
for package in "$first"/*.deb; do
  cmp "$package" "$again/$(basename "$package")" || fail "two builds make different packages: $(basename "$package")"
done

# The program: libchafa as new as the functions it looks up, SDL and ncurses-term recommended.
program_package=$(ls "$first"/numerical-methods_*_*.deb)
depends=$(dpkg-deb --field "$program_package" Depends)
chafa="libchafa0 (>= $(sh "$source/tests/packaging/lowest_libchafa.sh" "$source"))"
case ", $depends," in *", $chafa,"*) ;; *) fail "Depends ($depends) lacks $chafa" ;; esac
case ", $depends," in *", libstdc++6 "*) ;; *) fail "Depends ($depends) lacks libstdc++6" ;; esac
[ "$(dpkg-deb --field "$program_package" Recommends)" = "libsdl2-2.0-0, ncurses-term" ] ||
  fail "Recommends: $(dpkg-deb --field "$program_package" Recommends)"

# The page: every file of the site, under /usr/share, none of them executable, and the teacher's README.
web_package=$(ls "$first"/numerical-methods-web_*_all.deb)
dpkg-deb --extract "$web_package" "$scratch/web"
site=$scratch/web/usr/share/numerical-methods-web
for file in index.html numerical-methods.wasm service-worker.js \
            manifest.webmanifest icon-192.png; do
  [ -f "$site/$file" ] || fail "the web package lacks $file"
done
[ -z "$(find "$site" -type f -perm /111)" ] || fail "executable files in the site: $(find "$site" -type f -perm /111)"
zcat -f "$scratch"/web/usr/share/doc/numerical-methods-web/README.Debian* | grep -q HTTPS ||
  fail "the web package's README does not say that offline use needs HTTPS"
dpkg-deb --field "$web_package" Built-Using | grep -q '^emscripten (= ' ||
  fail "the web package does not name the emscripten it holds"

# The autopkgtests, on the program unpacked here instead of installed.
dpkg-deb --extract "$program_package" "$scratch/root"
for test_name in $(sed -n 's/^Tests: //p' "$source/debian/tests/control"); do
  PATH=$scratch/root/usr/bin:$PATH sh "$source/debian/tests/$test_name" || fail "autopkgtest $test_name fails"
done

# Every package the project's build needs is a build dependency (the compiler and dpkg-dev are
# build-essential's; desktop-file-utils is the packaging test's).
build_depends=$(perl -MDpkg::Control::Info -e '
  my $source = Dpkg::Control::Info->new($ARGV[0])->get_source;
  print join(",", $source->{"Build-Depends"}, $source->{"Build-Depends-Indep"});' "$source/debian/control" |
  tr ',' '\n' | sed 's/^[[:space:]]*//; s/[[:space:]].*//')
grep -v '^#' "$source/scripts/packages.txt" | while read -r package rest; do
  case $package in g++ | dpkg-dev | desktop-file-utils | "") continue ;; esac
  printf '%s\n' "$build_depends" | grep -qx "$package" || fail "debian/control's Build-Depends lacks $package"
done
