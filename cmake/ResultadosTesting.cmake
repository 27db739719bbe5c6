# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers that register the two kinds of tests with CTest.

# GoogleTest for the Qt-free data core.
#   resultados_add_gtest(NAME name SOURCES a.cpp ... LIBS model ...)
function(resultados_add_gtest)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

# Qt Test for widgets and windows, always headless with fixed font metrics: offscreen, or with
# GESTOR_DE_VENTANAS on an X server of its own under a window manager.
#   resultados_add_qttest(NAME name SOURCES a.cpp ... LIBS components ... [TIMEOUT s]
#                         [GESTOR_DE_VENTANAS])
function(resultados_add_qttest)
  cmake_parse_arguments(T "GESTOR_DE_VENTANAS" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test Qt6::Widgets)
  if(T_GESTOR_DE_VENTANAS)
    add_test(NAME ${T_NAME}
      COMMAND bash ${PROJECT_SOURCE_DIR}/tests/ui/con_gestor_de_ventanas.sh $<TARGET_FILE:${T_NAME}>)
    set(plataforma "")
    # Alone: under a loaded machine the window manager frames windows late, and Qt may keep
    # the frame it read before the frame was there.
    set_tests_properties(${T_NAME} PROPERTIES RUN_SERIAL TRUE)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set(plataforma "QT_QPA_PLATFORM=offscreen;")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "${plataforma}QT_FONT_DPI=96;QT_SCALE_FACTOR=1;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()
