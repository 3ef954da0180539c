#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: install what is missing, configure, build.
# Sourced; expects TAMSEL_ROOT to be the checkout.

# ATK and its bridge build the toolkit's accessibility; the bus, its registry and
# Debian's pyatspi run the client test.
tamsel_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libcairo2-dev libfreetype-dev libfontconfig-dev
  libutfcpp-dev libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick libgl1-mesa-dri
  ttf-bitstream-vera
  # Fallback fonts for what Vera lacks: symbols and most scripts (DejaVu), and Chinese,
  # Japanese kana and Korean in one small font (WenQuanYi Micro Hei, 5 MB).
  fonts-dejavu-core fonts-wqy-microhei
  python3
  # msgfmt and xgettext for the message catalogs; the locale sources the language tests build from.
  gettext locales
  libatk1.0-dev libatk-bridge2.0-dev at-spi2-core dbus python3-pyatspi
)
# The fuzz targets need clang and its libFuzzer runtime.
tamsel_fuzz_packages=(clang libclang-rt-14-dev)
# The API reference (the docs target) and its tests.
tamsel_docs_packages=(doxygen python3)

# tamsel_install_packages [extra packages...]
tamsel_install_packages() {
  local missing=()
  local p
  for p in "${tamsel_packages[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages: ${missing[*]}" >&2
      echo "Not running as root and sudo is not available: install them as root, then run this again." >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq ||
     ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "Installing the packages failed: ${missing[*]}" >&2
    return 1
  fi
}

# tamsel_build DIR TARGET [extra cmake args...]   (TARGET "all" builds everything)
tamsel_build() {
  local dir="$1" target="$2"; shift 2
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$TAMSEL_ROOT" -B "$dir" -G Ninja "$@" || { echo "Configuring $dir failed (see above)." >&2; return 1; }
  fi
  cmake --build "$dir" --target "$target" || { echo "Building $dir failed (see above)." >&2; return 1; }
}
