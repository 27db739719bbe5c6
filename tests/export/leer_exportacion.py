#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program's export with no display: the CSV files read back with the csv module and
pandas, validated against the Table Schema of the datapackage.json beside them; the workbook read
back with openpyxl holds the CSV export's figures as numbers, one sheet per table and a "Fuente"
sheet; exit statuses and where messages go; a file size limit, a lost standard output and killed
exports; with a libxlsxwriter that cannot be loaded or lacks functions (argv[2] holds one of the
latter), the CSV export still works and the workbook fails naming why, leaving the earlier file
alone."""
import csv
import json
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile
import time

import openpyxl
import pandas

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


ENTERO = re.compile(r"-?[0-9]+")


def validar_paquete(carpeta, separador, decimal):
    """The Table Schema rules an analysis tool relies on, checked against the files."""
    descriptor = os.path.join(carpeta, "datapackage.json")
    if not os.path.exists(descriptor):
        fallos.append(f"no datapackage.json in {os.listdir(carpeta)}")
        return
    with open(descriptor, encoding="utf-8") as f:
        paquete = json.load(f)
    esperar(paquete.get("profile") == "tabular-data-package", f"profile {paquete.get('profile')}")
    esperar(all(l.get("name") for l in paquete.get("licenses", [])) and paquete.get("licenses"), "no licence")
    esperar(all(s.get("title") for s in paquete.get("sources", [])) and paquete.get("sources"), "no sources")
    esperar(paquete.get("title", "").startswith("Resultados Velmora 15/8/2004"), f"title {paquete.get('title')}")
    recursos = paquete["resources"]
    nombres = [r["name"] for r in recursos]
    esperar(len(set(nombres)) == len(nombres) and all(re.fullmatch(r"[-a-z0-9._/]+", n) for n in nombres), f"resource names {nombres}")
    csvs = sorted(n for n in os.listdir(carpeta) if n.endswith(".csv"))
    esperar(sorted(r["path"] for r in recursos) == csvs, f"resources {[r['path'] for r in recursos]} for {csvs}")
    numero = re.compile(r"-?[0-9]+(" + re.escape(decimal) + r"[0-9]+)?")
    for r in recursos:
        d = r["dialect"]
        esperar(d["delimiter"] == separador and d["header"] is True and r["encoding"] == "utf-8", f"{r['path']}: dialect {d}")
        esperar("son los publicados por la autoridad electoral" in r.get("description", ""), f"{r['path']}: description")
        campos = r["schema"]["fields"]
        faltan = r["schema"].get("missingValues", [""])
        nombres_campos = [c["name"] for c in campos]
        esperar(len(set(nombres_campos)) == len(nombres_campos), f"{r['path']}: repeated fields")
        for c in campos:
            esperar(c["type"] in ("integer", "number", "string") and c.get("title") and c.get("description"), f"{r['path']}: field {c}")
            if c["type"] == "number":
                esperar(c.get("decimalChar", ".") == decimal, f"{r['path']}: {c['name']} decimalChar")
        ruta = os.path.join(carpeta, r["path"])
        with open(ruta, newline="", encoding="utf-8") as f:
            filas = list(csv.reader(f, delimiter=separador))
        esperar(filas[0] == nombres_campos, f"{r['path']}: header {filas[0]} is not the schema's {nombres_campos}")
        for n, fila in enumerate(filas[1:], 1):
            if len(fila) != len(campos):
                fallos.append(f"{r['path']} row {n}: {len(fila)} fields")
                break
            malos = [(c["name"], v) for c, v in zip(campos, fila) if v not in faltan and
                     (c["type"] == "integer" and not ENTERO.fullmatch(v) or c["type"] == "number" and not numero.fullmatch(v))]
            if malos:
                fallos.append(f"{r['path']} row {n}: {malos} not of their type")
                break
        # pandas with nothing but what the descriptor says
        tabla = pandas.read_csv(ruta, sep=separador, decimal=decimal, encoding="utf-8", keep_default_na=False, na_values=faltan)
        esperar(list(tabla.columns) == nombres_campos and len(tabla) == len(filas) - 1, f"{r['path']}: pandas reads {list(tabla.columns)}, {len(tabla)} rows")
        for c in campos:
            columna = tabla[c["name"]]
            if c["type"] == "integer" and not columna.isna().any():
                esperar(columna.dtype.kind == "i", f"{r['path']}: pandas reads {c['name']} as {columna.dtype}")
            elif c["type"] in ("integer", "number"):
                esperar(columna.dtype.kind in "if", f"{r['path']}: pandas reads {c['name']} as {columna.dtype}")


with tempfile.TemporaryDirectory() as carpeta:
    csvs = os.path.join(carpeta, "csv")
    r = correr("--exportar", csvs)
    esperar(r.returncode == 0, f"CSV export exited {r.returncode}: {r.stderr}")
    validar_paquete(csvs, ",", ".")
    locales = os.path.join(carpeta, "locales")
    r = correr("--exportar", locales, "--coma-decimal")
    esperar(r.returncode == 0, f"CSV export with decimal commas exited {r.returncode}: {r.stderr}")
    validar_paquete(locales, ";", ",")
    r = correr("--exportar", carpeta, "--formato", "xlsx")
    esperar(r.returncode == 0 and r.stderr == "", f"xlsx export exited {r.returncode}: {r.stderr}")
    esperar(sorted(os.listdir(carpeta)) == ["csv", "locales", "resultados.xlsx"], f"folder holds {os.listdir(carpeta)}")

    libro = openpyxl.load_workbook(os.path.join(carpeta, "resultados.xlsx"))
    esperar(libro.sheetnames == HOJAS + ["Fuente"], f"sheets {libro.sheetnames}")
    formulas = [c.coordinate for h in libro for fila in h.iter_rows() for c in fila if c.data_type == "f"]
    esperar(not formulas, f"formula cells {formulas[:5]}")
    fuente = [list(f) for f in libro["Fuente"].iter_rows(values_only=True)] if "Fuente" in libro else []
    textos = " ".join(str(v) for f in fuente for v in f if v is not None)
    for texto in ("Resultados Velmora 15/8/2004", "GPL-3.0-or-later", "Consejo Nacional Electoral",
                  "son los publicados por la autoridad electoral"):
        esperar(texto in textos, f"Fuente sheet lacks {texto!r}")
    esperar(libro.properties.title.startswith("Resultados Velmora 15/8/2004"), f"title {libro.properties.title!r}")
    esperar("son los publicados por la autoridad electoral" in (libro.properties.description or ""), f"comments {libro.properties.description!r}")
    for hoja in HOJAS:
        with open(os.path.join(csvs, hoja + ".csv"), newline="", encoding="utf-8") as f:
            registros = list(csv.reader(f))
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
        columnas = [(f[1], f[2]) for f in fuente if f and f[0] == hoja and len(f) > 3 and f[2] in ("integer", "number", "string")]
        esperar([c for c, _ in columnas] == registros[0], f"{hoja}: Fuente lists columns {columnas}")

    # mistakes: usage on standard error, exit 2; an unwritable place: its path, exit 1
    r = correr("--no-existe")
    esperar(r.returncode == 2 and r.stdout == "" and "Uso: resultados" in r.stderr, f"unknown option: {r}")
    archivo = os.path.join(carpeta, "resultados.xlsx")
    r = correr("--exportar", archivo)
    esperar(r.returncode == 1 and r.stdout == "" and archivo in r.stderr, f"file as folder: {r}")
    r = correr("--help")
    esperar(r.returncode == 0 and "--exportar" in r.stdout and r.stderr == "", f"--help: {r}")

    # a lost standard output fails the run
    with open("/dev/full", "w") as lleno:
        r = subprocess.run([programa, "--exportar", os.path.join(carpeta, "lleno")], stdout=lleno,
                           stderr=subprocess.PIPE, text=True, env=SIN_PANTALLA, timeout=60)
    esperar(r.returncode == 1 and "salida estándar" in r.stderr, f"output to /dev/full: {r.returncode} {r.stderr!r}")

    # a file size limit fails the write with its reason instead of killing the program, and
    # leaves the earlier files and nothing else
    for formato in ("csv", "xlsx"):
        limitada = os.path.join(carpeta, "limitada-" + formato)
        os.mkdir(limitada)
        with open(os.path.join(limitada, "mesas.csv"), "w") as f:
            f.write("anterior")
        r = subprocess.run([programa, "--exportar", limitada, "--formato", formato], capture_output=True, text=True,
                           env=SIN_PANTALLA, timeout=60,
                           preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (500 * 1024, resource.RLIM_INFINITY)))
        esperar(r.returncode == 1 and "Archivo demasiado grande" in r.stderr, f"{formato} export over the size limit: {r.returncode} {r.stderr!r}")
        esperar(os.listdir(limitada) == ["mesas.csv"], f"{formato} export over the size limit left {os.listdir(limitada)}")

    # killed exports at every stage leave nothing that the next export does not clear
    for formato, veces in (("csv", 10), ("xlsx", 8)):
        matada = os.path.join(carpeta, "matada-" + formato)
        inicio = time.monotonic()
        correr("--exportar", matada, "--formato", formato)
        duracion = time.monotonic() - inicio
        for k in range(veces):
            p = subprocess.Popen([programa, "--exportar", matada, "--formato", formato], env=SIN_PANTALLA,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(duracion * (k + 0.5) / veces)
            p.send_signal(signal.SIGKILL)
            p.wait()
        r = correr("--exportar", matada, "--formato", formato)
        esperados = ["resultados.xlsx"] if formato == "xlsx" else sorted([h + ".csv" for h in HOJAS] + ["datapackage.json"])
        esperar(r.returncode == 0 and sorted(os.listdir(matada)) == esperados,
                f"after {veces} killed {formato} exports the folder holds {sorted(os.listdir(matada))}")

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
