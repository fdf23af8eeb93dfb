# Shared set-up of the scripts: Debian packages, configure, build.
# Sourced, not run.

GORVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
GORVANE_BUILD=${GORVANE_BUILD:-$GORVANE_ROOT/build}

# What building and playing the game needs from Debian (scripts/play).
GORVANE_GAME_PACKAGES=(
    cmake ninja-build g++ pkg-config
    libsdl2-dev libsdl2-mixer-dev libgl-dev libgles-dev libegl-dev libgl1-mesa-dri
    libstb-dev fonts-dotgothic16 fonts-vlgothic
)
# Everything: the game, the checks, the tests and their peers, the benchmarks
# and the packaging.
GORVANE_PACKAGES=(
    "${GORVANE_GAME_PACKAGES[@]}"
    clang clang-format python3
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth sox
    mono-mcs mono-runtime
    libclang-rt-14-dev
    dpkg-dev file desktop-file-utils appstream
)

gorvane_missing_packages() {
    local missing=()
    for pkg in "${GORVANE_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    echo "${missing[@]}"
}

gorvane_install_packages() {
    local missing
    missing=$(gorvane_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get -o DPkg::Lock::Timeout=600 update -q
        # shellcheck disable=SC2086
        apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends $missing
    else
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get install $missing" >&2
        return 1
    fi
}

# Everything, tests and benchmarks included.
gorvane_build() {
    cmake -S "$GORVANE_ROOT" -B "$GORVANE_BUILD" -G Ninja -DGORVANE_TESTS=ON -DGORVANE_BENCH=ON "$@"
    cmake --build "$GORVANE_BUILD" -j "$(nproc)"
}

# The game and its assets only.
gorvane_build_game() {
    cmake -S "$GORVANE_ROOT" -B "$GORVANE_BUILD" -G Ninja -DGORVANE_TESTS=OFF -DGORVANE_BENCH=OFF "$@"
    cmake --build "$GORVANE_BUILD" -j "$(nproc)" --target gorvane
}
