# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a C++ source holding each table as one text, its rows one after the other, each ended by
# a line feed, with its row count.
#   cmake -DDIR_TABLAS=<dir with the .txt files> -DSALIDA=<file.cpp> -P incrustar_tablas.cmake
# Rows are taken verbatim (one per LF-terminated line); backslashes and double quotes are
# escaped so the literal holds exactly the row's bytes. A text holds no pointer, so the tables
# need no relocation when the program starts: they stay in shared, read-only pages.

set(tablas Geografica Centros Mesas Procedencia)

set(codigo "// Generated at build time from the tables in data/; edit the tables, not this file.\n")
string(APPEND codigo "#include \"Tablas_Embebidas.h\"\n\nnamespace {\n")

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
  string(REPLACE "\n" "\\n\"\n    \"" filas "${filas}")
  if(cuenta EQUAL 0)
    string(APPEND codigo "constexpr char Texto_${tabla}[] = \"\";\n")
  else()
    string(APPEND codigo "constexpr char Texto_${tabla}[] =\n    \"${filas}\\n\";\n")
  endif()
  string(APPEND codigo "constexpr std::size_t Filas_${tabla} = ${cuenta};\n")
endforeach()

string(APPEND codigo "\n}  // namespace\n")
foreach(tabla IN LISTS tablas)
  string(APPEND codigo "\nTexto_Tabla Tabla_${tabla}_Texto()\n{\n    return {std::string_view(Texto_${tabla}, sizeof Texto_${tabla} - 1), Filas_${tabla}};\n}\n")
  string(APPEND codigo "\nstd::span<const std::string_view> Tabla_${tabla}_Embebida()\n{\n    static const std::vector<std::string_view> filas = Partir_Filas(Tabla_${tabla}_Texto());\n    return filas;\n}\n")
endforeach()

# Rewrite only on change, so an unchanged table does not trigger a recompile.
set(temporal "${SALIDA}.tmp")
file(WRITE "${temporal}" "${codigo}")
file(COPY_FILE "${temporal}" "${SALIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${temporal}")
