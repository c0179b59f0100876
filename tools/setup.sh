# What ./play and ./check share. It is sourced by bash.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() {
  if [ "$(id -u)" = 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

missing_packages() {
  comm -23 <(sed 's/#.*//' "$project/packages.txt" | xargs -n 1 | sort -u) \
    <(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
}

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed: packages.txt lists what is needed." >&2
    return
  fi
  local missing
  mapfile -t missing < <(missing_packages)
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  if [ "$(id -u)" != 0 ] && ! command -v sudo >/dev/null; then
    echo "That needs root, and there is no sudo: run this once as root." >&2
    return 1
  fi
  # One unreachable source need not stop us: the install says so if it matters.
  as_root apt-get update </dev/null || true
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" </dev/null
}

# One job for each core, as far as there is a gigabyte of memory for it. CMAKE_BUILD_PARALLEL_LEVEL overrides it.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# build PRESET [TARGET]
build() (
  cd "$project"
  # Again after the presets change, since their settings are kept in the build's cache.
  [ "build/$1/build.ninja" -nt CMakePresets.json ] || cmake --preset "$1"
  [ -e compile_commands.json ] || ln -sf "build/$1/compile_commands.json" .
  cmake --build --preset "$1" --parallel "$(job_count)" --target "${2:-all}"
)
