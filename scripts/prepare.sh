# Shared by run.sh, test.sh and CI, which source it from the project's folder.

BUILD_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libopenal-dev libglm-dev libimgui-dev libstb-dev nlohmann-json3-dev libpugixml-dev
    libcurl4-openssl-dev libcpp-httplib-dev libfmt-dev libmd-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-league-spartan fonts-open-sans
)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs the likes of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing: ${missing[*]}. Install them as root, or install sudo, and run again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing the missing packages: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Usage: build PRESET [TARGET...]
build() {
    local preset=$1 strict=OFF
    shift
    [[ ${CI:-} == true ]] && strict=ON
    cmake --preset "$preset" -DTANDRIL_WARNINGS_AS_ERRORS=$strict --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
}
