#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing.
set -euo pipefail
packages=(cmake g++ ninja-build pkg-config libbox2d-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsimpleini-dev nettle-dev libcurl4-openssl-dev libcpp-httplib-dev libimgui-dev
  fonts-dejavu-core fonts-noto-core fonts-wqy-microhei libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ffmpeg libzip-dev)
# How long to wait for another install (unattended upgrades, a second terminal) to let go of the lock.
lock_wait_s="${TS_APT_LOCK_WAIT_S:-600}"

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# apt-get fails at once while another process holds the dpkg or package-list lock; try again until the
# lock is free or the wait is over. Any other failure ends the script as it is.
apt_get() {
  local errors deadline=$((SECONDS + lock_wait_s)) announced=""
  errors="$(mktemp)"
  while :; do
    if DEBIAN_FRONTEND=noninteractive $sudo apt-get "$@" 2>"$errors"; then
      rm -f "$errors"
      return 0
    fi
    if ! grep -qE 'Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock' "$errors"; then
      cat "$errors" >&2
      rm -f "$errors"
      return 1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      cat "$errors" >&2
      echo "the package manager is still busy after ${lock_wait_s} s: try again when the other install is done" >&2
      rm -f "$errors"
      return 1
    fi
    if [ -z "$announced" ]; then
      echo "another install holds the package manager's lock; waiting up to ${lock_wait_s} s:" >&2
      grep -m1 'Could not get lock' "$errors" | sed 's/^E: /  /' >&2 || true
      announced=1
    fi
    sleep 5
  done
}

apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
