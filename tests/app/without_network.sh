#!/usr/bin/env bash
# Runs a command in a network namespace of its own, which has no network
# interface but a loopback that is down:
#   without_network.sh COMMAND ARGS...
# Exits 77 (the test is skipped) where the system allows no such namespace.
unshare -rn true 2>/dev/null || { echo "skipped: no network namespaces here"; exit 77; }
exec unshare -rn "$@"
