#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on the xcb platform under Xvfb with a window manager (openbox), so windows get
# frames and title bars as on a desktop:
#   con_gestor_de_ventanas.sh command [arguments...]
# Exits with the command's status.
set -euo pipefail

if [ "${1:-}" != --dentro ]; then
  # -a alone starts every search at display 99, so servers started at once can collide.
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24 -dpi 96" \
    bash "$0" --dentro "$@"
fi
shift

registro=$(mktemp)
gestor=
trap 'kill $gestor 2>/dev/null || true; rm -f "$registro"' EXIT
arrancar() {
  openbox --sm-disable >>"$registro" 2>&1 &
  gestor=$!
}
arrancar
# The manager announces itself on the root window once it manages the screen; on a loaded
# machine that can take seconds, and a window mapped before it would show unframed.
gestionada=false
for _ in $(seq 600); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    gestionada=true
    break
  fi
  # A manager that gave up (the display not ready for it yet) is started again.
  kill -0 "$gestor" 2>/dev/null || arrancar
  sleep 0.05
done
if [ "$gestionada" != true ]; then
  echo "con_gestor_de_ventanas.sh: openbox did not start within 30 s:" >&2
  cat "$registro" >&2
  exit 1
fi
env QT_QPA_PLATFORM=xcb "$@"
