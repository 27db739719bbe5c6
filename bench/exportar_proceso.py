#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""`resultados --exportar` as a user runs it: a whole process per round, the CSV export and the
workbook interleaved, into one folder (so each round replaces the files of the one before);
the median wall time and the median peak resident memory (the process's ru_maxrss).
    exportar_proceso.py PROGRAM [ROUNDS] [--tabla FILE]"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

argumentos = [a for a in sys.argv[1:] if not a.startswith("--tabla")]
tabla = next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--tabla=")), None)
programa = argumentos[0]
rondas = int(argumentos[1]) if len(argumentos) > 1 else 20
FORMAS = {"CSV": [], "CSV, --coma-decimal": ["--coma-decimal"], "Excel": ["--formato", "xlsx"]}
SIN_PANTALLA = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}


def correr(carpeta, extra):
    inicio = time.perf_counter()
    proceso = subprocess.Popen([programa, "--exportar", carpeta, *extra], stdout=subprocess.DEVNULL, env=SIN_PANTALLA)
    _, estado, uso = os.wait4(proceso.pid, 0)
    if estado != 0:
        sys.exit(f"{programa} --exportar {' '.join(extra)} failed with status {estado}")
    return (time.perf_counter() - inicio) * 1000, uso.ru_maxrss / 1024


with tempfile.TemporaryDirectory() as carpeta:
    medidas = {forma: [] for forma in FORMAS}
    for forma, extra in FORMAS.items():
        correr(carpeta, extra)  # warm the page cache
    for _ in range(rondas):
        for forma, extra in FORMAS.items():
            medidas[forma].append(correr(carpeta, extra))

lineas = ["| `resultados --exportar` | median time (ms) | median peak memory (MiB) |", "|---|---:|---:|"]
for forma, m in medidas.items():
    lineas.append(f"| {forma} | {statistics.median(t for t, _ in m):.1f} | {statistics.median(r for _, r in m):.1f} |")
texto = "\n".join(lineas) + f"\n\n{rondas} interleaved rounds, one process each.\n"
print(texto)
if tabla:
    with open(tabla, "w") as f:
        f.write(texto)
