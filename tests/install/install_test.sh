#!/usr/bin/env bash
# The toolkit as other applications use it:
#   1. builds the API reference and installs the build into a temporary prefix, with the
#      docs and the headless runner;
#   2. compiles every installed header on its own, with nothing but the installation on
#      the include path, and the umbrella header below C++20, which must stop with its
#      one message;
#   3. builds examples/hello and examples/notes against the installation twice, with
#      their CMake package (then installs them into the prefix) and with pkg-config;
#   4. plays each example's script with the player from a folder without data, under the
#      installed runner: the installed builds find the font in the installed data folder,
#      the pkg-config builds beside themselves; nothing may reach standard output; a
#      script that expects a wrong value ends with exit code 1, its message in the user's
#      language: English, German, and a language whose catalog is installed in the prefix;
#   5. configures a project that takes the source tree with add_subdirectory, without
#      GoogleTest and Google Benchmark, and compiles an example in it;
#   6. checks that the README shows the examples' files as they are, and that their
#      main.cpp stay within their lines of code (hello 35, notes 60; blank and comment
#      lines not counted).
#   install_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir="$1"
build_dir="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/tamsel-install.XXXXXX")"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
examples="$source_dir/examples"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
step() { echo "== $*"; }
quiet() {
  "$@" >"$work/out.txt" 2>&1 || { cat "$work/out.txt" >&2; fail "$*"; }
}

step "install into $prefix"
quiet cmake --build "$build_dir" --target docs
quiet cmake --install "$build_dir" --prefix "$prefix"
[ -f "$prefix/share/tamsel/data/fonts/Vera.ttf" ] || fail "the default font is not installed"
[ -f "$prefix/share/locale/en/LC_MESSAGES/tamsel.mo" ] || fail "the English catalog is not installed"
runner="$prefix/bin/tamsel-xvfb-run"
[ -x "$runner" ] || fail "the headless runner is not installed"

step "the docs are installed"
docs="$prefix/share/doc/tamsel"
[ -f "$docs/README.md" ] || fail "README.md is not installed"
for page in "$source_dir"/docs/*.md; do
  [ "${page##*/}" = reference.md ] || [ -f "$docs/docs/${page##*/}" ] || fail "docs/${page##*/} is not installed"
done
# The README's links into docs/ hold where it is installed.
for link in $(grep -o '](docs/[^)]*\.\(md\|png\))' "$docs/README.md" | sed 's/^](//; s/)$//' | sort -u); do
  [ -f "$docs/$link" ] || fail "the installed README links to $link, which is not installed"
done
for page in index.html classVezIravav.html md_scripting.html; do
  [ -f "$docs/reference/$page" ] || fail "the API reference has no $page"
done

step "every installed header compiles on its own"
cflags="$(pkg-config --cflags tamsel-app)"
export cflags work
check_header() {
  local source="$work/header-${1//\//_}.cpp"
  echo "#include <$1>" >"$source"
  # shellcheck disable=SC2086
  c++ -std=c++20 -Wall -Wextra -Werror -fsyntax-only $cflags "$source" 2>"$source.err" ||
    { cat "$source.err" >&2; echo "FAILED: $1" >&2; return 1; }
}
export -f check_header
(cd "$prefix/include" && find tamsel -name '*.h' | sort) >"$work/headers.txt"
headers="$(wc -l <"$work/headers.txt")"
[ "$headers" -gt 30 ] || fail "only $headers headers installed"
xargs -P 8 -I{} bash -c 'check_header "$1"' _ {} <"$work/headers.txt" || fail "headers that do not compile on their own"
echo "$headers headers"

step "below C++20 the umbrella header says so, and nothing else"
echo '#include <tamsel/app.h>' >"$work/cxx17.cpp"
# shellcheck disable=SC2086
if c++ -std=c++17 -fsyntax-only $cflags "$work/cxx17.cpp" 2>"$work/cxx17.err"; then
  fail "the umbrella header compiles as C++17"
fi
grep -q 'error: #error "Tamsel needs C++20' "$work/cxx17.err" || { cat "$work/cxx17.err" >&2; fail "no C++20 message"; }
[ "$(grep -c 'error:' "$work/cxx17.err")" -eq 1 ] || { cat "$work/cxx17.err" >&2; fail "more errors than the message"; }

mkdir -p "$work/pkg-config-build/data/fonts"
cp "$prefix/share/tamsel/data/fonts/Vera.ttf" "$work/pkg-config-build/data/fonts/"
for name in hello notes; do
  step "$name with the CMake package"
  quiet cmake -S "$examples/$name" -B "$work/cmake-build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix"
  quiet cmake --build "$work/cmake-build-$name"
  quiet cmake --install "$work/cmake-build-$name" --prefix "$prefix"

  step "$name with pkg-config"
  # shellcheck disable=SC2046
  quiet c++ -std=c++20 -O1 "$examples/$name/main.cpp" -o "$work/pkg-config-build/$name" \
    $(pkg-config --cflags --libs tamsel-app)
done

# play EXPECTED_EXIT PROGRAM SCRIPT [LANGUAGE]: from a folder without data, under the
# installed runner, in English or with LANGUAGE over a UTF-8 locale.
play() {
  local expected="$1" program="$2" script="$3" language="${4:-}" status=0
  mkdir -p "$work/elsewhere"
  (cd "$work/elsewhere" &&
    env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE="$language" \
      "$runner" "$program" --script "$script" --timeout 60) >"$work/stdout.txt" 2>"$work/stderr.txt" ||
    status=$?
  [ "$status" -eq "$expected" ] || { cat "$work/stderr.txt" >&2; fail "$program $script: exit $status, expected $expected"; }
  if grep -q "The font could not be loaded\|Schriftart konnte nicht geladen werden" "$work/stderr.txt"; then
    cat "$work/stderr.txt" >&2
    fail "$program found no font"
  fi
  # An application on the layer is quiet: the toolkit's fixed lines stay off.
  [ ! -s "$work/stdout.txt" ] || { cat "$work/stdout.txt" >&2; fail "$program wrote to standard output"; }
}

for name in hello notes; do
  step "the player drives the installed $name"
  play 0 "$prefix/bin/$name" "$examples/$name/$name.script"
  step "the player drives the pkg-config build of $name"
  play 0 "$work/pkg-config-build/$name" "$examples/$name/$name.script"
done
step "a wrong value fails the script, in the user's language"
printf 'window Hello\nexpect greeting "Hello, nobody!"\nfinish\n' >"$work/wrong.script"
# A language of the tests' own, installed beside the toolkit's catalogs.
mkdir -p "$prefix/share/locale/qaa/LC_MESSAGES"
quiet msgfmt --check --output-file="$prefix/share/locale/qaa/LC_MESSAGES/tamsel.mo" "$source_dir/tests/support/qaa.po"
for case in \
  '|Demo failure in Line 2: "greeting" has "" instead of "Hello, nobody!"' \
  'de|Demo-Fehler in Zeile 2: "greeting" hat "" statt "Hello, nobody!"' \
  'qaa|«Demo failure in «Line 2: «"greeting" has "", not "Hello, nobody!"»»»'; do
  play 1 "$prefix/bin/hello" "$work/wrong.script" "${case%%|*}"
  grep -qF "${case#*|}" "$work/stderr.txt" ||
    { cat "$work/stderr.txt" >&2; fail "no failure line: ${case#*|}"; }
done

step "add_subdirectory of the source tree"
mkdir -p "$work/parent"
cat >"$work/parent/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(parent LANGUAGES CXX)
add_subdirectory("$source_dir" tamsel)
add_executable(hello "$examples/hello/main.cpp")
target_link_libraries(hello PRIVATE Tamsel::app)
EOF
quiet cmake -S "$work/parent" -B "$work/parent-build" -G Ninja \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
targets="$(ninja -C "$work/parent-build" -t targets all)"
for unwanted in tamsel-logic-tests tamsel-widget-tests tamsel-bench tamsel-demo:; do
  ! grep -q "^$unwanted" <<<"$targets" || fail "add_subdirectory builds $unwanted"
done
object="$(grep -o '^CMakeFiles/hello.dir/[^:]*main\.cpp\.o' <<<"$targets")"
quiet ninja -C "$work/parent-build" "$object"
step "the README shows the examples as they are"
for file in hello/CMakeLists.txt hello/main.cpp hello/hello.script notes/main.cpp notes/notes.script; do
  # The fenced block after the line <!-- examples/FILE -->.
  awk -v marker="<!-- examples/$file -->" '
    $0 == marker { found = 1; next }
    found == 1 && /^```/ { found = 2; next }
    found == 2 && /^```/ { exit }
    found == 2 { print }' "$source_dir/README.md" >"$work/readme.txt"
  [ -s "$work/readme.txt" ] || fail "README.md does not show examples/$file"
  diff -u "$examples/$file" "$work/readme.txt" >&2 || fail "README.md differs from examples/$file"
done
step "the examples stay short"
for limit in hello:35 notes:60; do
  name="${limit%%:*}"
  lines="$(awk 'NF && $1 !~ /^\/\// { n++ } END { print n + 0 }' "$examples/$name/main.cpp")"
  echo "$name: $lines lines of code"
  [ "$lines" -le "${limit#*:}" ] || fail "examples/$name/main.cpp has $lines lines of code, more than ${limit#*:}"
done
echo "all passed"
