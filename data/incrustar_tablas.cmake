# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a C++ source holding every row of the tables as a string_view literal.
#   cmake -DDIR_TABLAS=<dir with the .txt files> -DSALIDA=<file.cpp> -P incrustar_tablas.cmake
# Rows are taken verbatim (one per LF-terminated line); backslashes and double quotes are
# escaped so the literal holds exactly the row's bytes.

set(tablas Geografica Centros Mesas Procedencia)

set(codigo "// Generated at build time from the tables in data/; edit the tables, not this file.\n")
string(APPEND codigo "#include \"Tablas_Embebidas.h\"\n\n#include <array>\n\nusing namespace std::literals;\n\nnamespace {\n")

foreach(tabla IN LISTS tablas)
  set(archivo "${DIR_TABLAS}/Tabla_${tabla}.txt")
  file(READ "${archivo}" filas)
  if(filas MATCHES "[^\n -~]")
    message(FATAL_ERROR "${archivo}: only printable ASCII and LF line ends are allowed")
  endif()
  if(NOT filas STREQUAL "" AND NOT filas MATCHES "\n$")
    message(FATAL_ERROR "${archivo}: the last row must end with a line feed")
  endif()
  string(REGEX MATCHALL "\n" saltos "${filas}")
  list(LENGTH saltos cuenta)
  string(REPLACE "\\" "\\\\" filas "${filas}")
  string(REPLACE "\"" "\\\"" filas "${filas}")
  string(REGEX REPLACE "\n$" "" filas "${filas}")
  string(REPLACE "\n" "\"sv,\n    \"" filas "${filas}")
  if(cuenta EQUAL 0)
    string(APPEND codigo "constexpr std::array<std::string_view, 0> Filas_${tabla}{};\n")
  else()
    string(APPEND codigo "constexpr std::array<std::string_view, ${cuenta}> Filas_${tabla}{\n    \"${filas}\"sv,\n};\n")
  endif()
endforeach()

string(APPEND codigo "\n}  // namespace\n")
foreach(tabla IN LISTS tablas)
  string(APPEND codigo "\nstd::span<const std::string_view> Tabla_${tabla}_Embebida()\n{\n    return Filas_${tabla};\n}\n")
endforeach()

# Rewrite only on change, so an unchanged table does not trigger a recompile.
set(temporal "${SALIDA}.tmp")
file(WRITE "${temporal}" "${codigo}")
file(COPY_FILE "${temporal}" "${SALIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${temporal}")
