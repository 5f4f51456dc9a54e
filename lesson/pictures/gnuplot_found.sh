#!/bin/sh
# Run when plot is built, not when the build is configured, so that a gnuplot installed after
# configuring is found; without it, its one line is all the failed step prints.
command -v gnuplot >/dev/null && exit 0
echo "plot: gnuplot not found: apt-get install gnuplot-nox, then build plot again" >&2
exit 1
