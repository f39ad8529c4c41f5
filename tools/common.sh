# What ./play and ./check share. They source this from the root of the checkout.

play_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-mixer-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libstb-dev libglm-dev
    libfreetype-dev fonts-quicksand fonts-noto-color-emoji
    nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev libssl-dev zlib1g-dev ca-certificates
    libcpp-httplib-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
)
check_packages=("${play_packages[@]}" git clang-format clang-tidy xvfb xdotool)

step() { printf '\n== %s\n' "$*"; }

fail() {
    printf '\n%s: %s\n' "${0##*/}" "$*" >&2
    exit 1
}

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    command -v dpkg-query >/dev/null || fail "this needs Debian 12. Elsewhere, see tools/common.sh for what to install, then use cmake --preset."

    local package missing=() sudo=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "install these packages as root first: ${missing[*]}"
        sudo=(sudo)
    fi
    step "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -q || fail "the package lists could not be fetched."
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" ||
        fail "these packages could not be installed: ${missing[*]}"
}

# build PRESET
build() {
    step "Building build/$1"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING || fail "the build could not be configured."
    cmake --build --preset "$1" --parallel "$(nproc)" || fail "the build failed."
}
