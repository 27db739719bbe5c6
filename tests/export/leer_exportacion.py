#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program's export with no display: the workbook read back with openpyxl holds the
CSV export's figures as numbers, one sheet per table; exit statuses and where messages go; with
a libxlsxwriter that cannot be loaded or lacks functions (argv[2] holds one of the latter), the
CSV export still works and the workbook fails naming why, leaving the earlier file alone."""
import csv
import os
import subprocess
import sys
import tempfile

import openpyxl

programa = sys.argv[1]
incompleta = sys.argv[2]
fallos = []
SIN_PANTALLA = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
HOJAS = ["mesas", "centros", "parroquias", "municipios", "estados"]


def correr(*argumentos, bibliotecas=None):
    entorno = dict(SIN_PANTALLA, LD_LIBRARY_PATH=bibliotecas) if bibliotecas else SIN_PANTALLA
    return subprocess.run([programa, *argumentos], capture_output=True, text=True, env=entorno, timeout=60)


def esperar(condicion, texto):
    if not condicion:
        fallos.append(texto)


with tempfile.TemporaryDirectory() as carpeta:
    csvs = os.path.join(carpeta, "csv")
    r = correr("--exportar", csvs)
    esperar(r.returncode == 0, f"CSV export exited {r.returncode}: {r.stderr}")
    r = correr("--exportar", carpeta, "--formato", "xlsx")
    esperar(r.returncode == 0 and r.stderr == "", f"xlsx export exited {r.returncode}: {r.stderr}")
    esperar(sorted(os.listdir(carpeta)) == ["csv", "resultados.xlsx"], f"folder holds {os.listdir(carpeta)}")

    libro = openpyxl.load_workbook(os.path.join(carpeta, "resultados.xlsx"))
    esperar(libro.sheetnames == HOJAS, f"sheets {libro.sheetnames}")
    esperar(libro.properties.title.startswith("Resultados Velmora 15/8/2004"), f"title {libro.properties.title!r}")
    esperar("son los publicados por la autoridad electoral" in (libro.properties.description or ""), f"comments {libro.properties.description!r}")
    for hoja in HOJAS:
        with open(os.path.join(csvs, hoja + ".csv"), newline="", encoding="utf-8") as f:
            registros = list(csv.reader(f))[1:]  # after the provenance line
        filas = [list(f) for f in libro[hoja].iter_rows(values_only=True)]
        esperar(len(filas) == len(registros), f"{hoja}: {len(filas)} rows in the sheet, {len(registros)} in the CSV")
        esperar(libro[hoja].freeze_panes == "A2", f"{hoja}: header not frozen")
        esperar(all(c.font.b for c in libro[hoja][1]), f"{hoja}: header not bold")
        for numero, (fila, registro) in enumerate(zip(filas, registros)):
            if numero == 0:
                esperar(fila == registro, f"{hoja}: header {fila} != {registro}")
                continue
            for valor, texto in zip(fila, registro):
                if texto == "":
                    bien = valor is None
                elif texto.lstrip("-").replace(".", "", 1).isdigit():
                    # a figure: a number in the cell, never a text
                    bien = isinstance(valor, (int, float)) and not isinstance(valor, bool) and abs(valor - float(texto)) < 1e-9
                else:
                    bien = valor == texto
                if not bien:
                    fallos.append(f"{hoja} row {numero}: cell {valor!r} for CSV {texto!r}")
                    break
        numero_mesas = libro[hoja]["A2"].number_format
        esperar(numero_mesas == "#,##0", f"{hoja}: code column format {numero_mesas}")

    # mistakes: usage on standard error, exit 2; an unwritable place: its path, exit 1
    r = correr("--no-existe")
    esperar(r.returncode == 2 and r.stdout == "" and "Uso: resultados" in r.stderr, f"unknown option: {r}")
    archivo = os.path.join(carpeta, "resultados.xlsx")
    r = correr("--exportar", archivo)
    esperar(r.returncode == 1 and r.stdout == "" and archivo in r.stderr, f"file as folder: {r}")
    r = correr("--help")
    esperar(r.returncode == 0 and "--exportar" in r.stdout and r.stderr == "", f"--help: {r}")

    # a file that is no library, then a library without the functions, ahead of the system's
    rota = os.path.join(carpeta, "rota")
    os.mkdir(rota)
    with open(os.path.join(rota, "libxlsxwriter.so.4"), "w") as f:
        f.write("no es una biblioteca\n")
    previa = os.path.join(carpeta, "previa")
    os.mkdir(previa)
    destino = os.path.join(previa, "resultados.xlsx")
    with open(destino, "w") as f:
        f.write("anterior")
    for bibliotecas, razon in ((rota, "la biblioteca de Excel no está instalada o no se puede cargar"),
                               (incompleta, "la biblioteca de Excel instalada (libxlsxwriter.so.4) no tiene workbook_add_worksheet")):
        r = correr("--exportar", os.path.join(carpeta, "csv_sin_excel"), bibliotecas=bibliotecas)
        esperar(r.returncode == 0 and r.stderr == "", f"CSV export without the Excel library: {r}")
        r = correr("--exportar", previa, "--formato", "xlsx", bibliotecas=bibliotecas)
        esperar(r.returncode == 1 and r.stdout == "" and f"No se pudo escribir «{destino}»: {razon}" in r.stderr,
                f"xlsx export without the Excel library: {r}")
        with open(destino) as f:
            esperar(os.listdir(previa) == ["resultados.xlsx"] and f.read() == "anterior",
                    f"xlsx export without the Excel library left {os.listdir(previa)}")

for f in fallos[:20]:
    print("FAIL", f)
print(f"{0 if fallos else 1} passed, {len(fallos)} failed")
sys.exit(1 if fallos else 0)
