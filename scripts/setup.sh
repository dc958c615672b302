# Shared set-up for scripts/run and scripts/test: install missing Debian packages, then
# configure and build into build/. Sourced, not run.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${TESSARON_BUILD_DIR:-$ROOT/build}"

# Debian packages the build and the tests need (see README for what each is for).
PACKAGES=(
  cmake ninja-build g++ pkg-config clang-format clang-tidy
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-charts-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libx11-dev libxtst-dev
  libwayland-dev libxkbcommon-dev xkb-data plasma-wayland-protocols qt6-wayland
  libgtest-dev libgmock-dev libbenchmark-dev qt6-svg-dev
  xvfb xauth x11-utils xdotool openbox dbus dbus-x11 libglib2.0-bin fonts-dejavu-core python3 iproute2
  libmosquitto-dev mosquitto mosquitto-clients libsystemd-dev
  libsqlite3-dev libpq-dev sqlite3 postgresql
  dpkg-dev file lintian desktop-file-utils appstream systemd man-db shared-mime-info libxml2-utils
  bash-completion zsh fish
)
# Installed without their recommended packages (gnumeric would bring a PDF viewer and more,
# sway Xwayland, a lock screen and more).
LEAN_PACKAGES=(gnumeric sway foot wtype grim)

tessaron_missing_packages() {
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      echo "$p"
    fi
  done
}

tessaron_install_packages() {
  local missing lean
  mapfile -t missing < <(tessaron_missing_packages "${PACKAGES[@]}")
  mapfile -t lean < <(tessaron_missing_packages "${LEAN_PACKAGES[@]}")
  if [ ${#missing[@]} -eq 0 ] && [ ${#lean[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]} ${lean[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  # sudo drops the caller's environment, so the front-end setting goes through env.
  if [ ${#missing[@]} -gt 0 ]; then
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  fi
  if [ ${#lean[@]} -gt 0 ]; then
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${lean[@]}"
  fi
  # A name that apt resolves to another package (a virtual one) never shows as installed, so
  # every later run would install again: name the real package in the lists above.
  mapfile -t missing < <(tessaron_missing_packages "${PACKAGES[@]}" "${LEAN_PACKAGES[@]}")
  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup.sh: still not installed under these names: ${missing[*]}" >&2
    echo "setup.sh: each entry of PACKAGES must be the name of a real package" >&2
    return 1
  fi
}

# tessaron_build [TARGET...]: configures build/ once, then builds the targets (all without).
tessaron_build() {
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$BUILD_DIR" -j "$(nproc)" "${targets[@]}"
}
