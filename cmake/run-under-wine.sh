#!/bin/sh
# Runs a program of the 32-bit Windows build under wine: the tests' emulator.
#
# Some virtual machines run no 32-bit x86 code at all: their kernel refuses wine's 32-bit
# loader ("Exec format error", which the shell reports as status 126). There no Windows
# program of this build can run; the wrapper says so in the line below, which the tests
# take as "skipped" rather than "failed", and exits with 77. Any other failure of wine,
# a missing wine included, fails the test as before.
wine --version >/dev/null 2>&1
if [ $? -eq 126 ]; then
  echo "not run: this machine runs no 32-bit x86 programs, so wine cannot start"
  exit 77
fi
exec wine "$@"
