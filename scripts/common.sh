# Shared by the project's commands, which source it from the project's root.

build_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev libtomlplusplus-dev
    fonts-liberation fonts-dejavu-core xdg-utils)
test_packages=("${build_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool
    libglib2.0-bin)

# Installs those of the named Debian packages that are missing. Without apt it can only name them.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. If the build fails, install what it calls: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]. With with_tests=OFF the test packages are not needed.
build() {
    local preset=$1 folder=$2
    shift 2
    cmake --preset "$preset" --log-level=WARNING -DBUILD_TESTING="${with_tests:-ON}" >/dev/null
    cmake --build "$folder" ${1:+--target "$@"}
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}

sources() {
    git ls-files --cached --others --exclude-standard "$@"
}
