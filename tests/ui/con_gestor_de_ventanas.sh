#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on the xcb platform under Xvfb with a window manager (openbox), so windows get
# frames and title bars as on a desktop:
#   con_gestor_de_ventanas.sh command [arguments...]
# Exits with the command's status.
set -euo pipefail

if [ "${1:-}" != --dentro ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash "$0" --dentro "$@"
fi
shift

openbox --sm-disable >/dev/null 2>&1 &
gestor=$!
trap 'kill "$gestor" 2>/dev/null || true' EXIT
# The manager announces itself on the root window once it manages the screen.
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    break
  fi
  sleep 0.05
done
env QT_QPA_PLATFORM=xcb "$@"
