# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on
# (on Debian 12: fortified functions, strong stack protector, format checks, read-only
# relocations bound at start-up), for every target of the build. Optimisation and debug
# information stay the build type's choice; fortification needs an optimised build.
find_program(RESULTADOS_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT RESULTADOS_DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags not found (Debian package dpkg-dev): building without hardening flags")
  return()
endif()

function(resultados_buildflags area out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${RESULTADOS_DPKG_BUILDFLAGS} --get ${area}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O.?)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

resultados_buildflags(CPPFLAGS cppflags)
resultados_buildflags(CFLAGS cflags)
resultados_buildflags(CXXFLAGS cxxflags)
resultados_buildflags(LDFLAGS ldflags)

set(optimised $<NOT:$<CONFIG:Debug>>)
foreach(flag IN LISTS cppflags)
  if(flag MATCHES "^-D_FORTIFY_SOURCE")
    add_compile_options($<${optimised}:${flag}>)
  else()
    add_compile_options(${flag})
  endif()
endforeach()
add_compile_options("$<$<COMPILE_LANGUAGE:C>:${cflags}>" "$<$<COMPILE_LANGUAGE:CXX>:${cxxflags}>")
add_link_options(${ldflags})
message(STATUS "Hardening flags: ${cppflags} ${cxxflags} ${ldflags}")
