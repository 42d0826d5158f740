#!/bin/sh
# Runs a window test on the display that ctest gave it ("displays" in the resource spec file that
# Tools/run-tests.sh writes, one virtual display each); without a resource spec file, on $DISPLAY.
# Usage: OnDisplay.sh PROGRAM ARGUMENT...
given=${CTEST_RESOURCE_GROUP_0_DISPLAYS#id:}
given=${given%%,*}
[ -n "$given" ] && DISPLAY=:$given && export DISPLAY
exec "$@"
