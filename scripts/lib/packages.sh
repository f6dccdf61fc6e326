# Installs the Debian packages that a script needs, and builds with them. Sourced, not run.

BUILD_PACKAGES=(cmake ninja-build g++ openssl)
LINUX_PACKAGES=(pkg-config libcurl4-openssl-dev libjsoncpp-dev libssl-dev libzip-dev zlib1g-dev)
MINGW_PACKAGES=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev make perl)
WINE_PACKAGES=(wine wine64 locales)
SERVICE_PACKAGES=(python3)
TEST_PACKAGES=(googletest clang-format gzip zip unzip tzdata pkg-config)
FUZZ_PACKAGES=(clang libclang-rt-dev zip gzip)
BENCH_PACKAGES=(libbenchmark-dev)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# require_packages NAME...: installs those of the packages that are missing.
require_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "No apt-get here. If the next step fails, install this system's equivalents of: $*" >&2
    return
  fi
  local name missing=()
  for name in "$@"; do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$name" 2>/dev/null)" = installed ] ||
      missing+=("$name")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  as_root apt-get -qq update
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get -qq install -y --no-install-recommends "${missing[@]}" >/dev/null
}

# build_preset PRESET [BUILD_OPTION...]: installs what the preset compiles with, and builds.
# Configuring is done every time, since it is what finds newly installed packages.
build_preset() {
  if [ "$1" = windows ]; then
    require_packages "${BUILD_PACKAGES[@]}" "${MINGW_PACKAGES[@]}"
  else
    require_packages "${BUILD_PACKAGES[@]}" "${LINUX_PACKAGES[@]}"
  fi
  cmake --preset "$1" ${VELTRANK_SETTINGS_DIR:+"-DVELTRANK_SETTINGS_DIR=$VELTRANK_SETTINGS_DIR"} \
    >/dev/null
  cmake --build --preset "$@"
}
