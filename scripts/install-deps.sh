#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo render need.
# Safe to run again: apt skips what is already there.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-dev
  googletest libgtest-dev libbenchmark-dev
  libsndfile1-dev libcairo2-dev libebur128-dev libx11-dev
  fonts-liberation2 libfontconfig-dev libfreetype-dev
  xvfb xauth libxtst-dev
  g++-mingw-w64-i686 mingw-w64-i686-dev g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  wine wine32:i386 wine64
  lsp-plugins-vst x42-plugins
  lv2-dev lilv-utils sordi liblilv-dev jalv jackd2
  sox
  ardour
)

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
