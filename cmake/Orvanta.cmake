# Build helpers shared by every folder.

include(${CMAKE_CURRENT_LIST_DIR}/Sanitize.cmake)

# The Qt headers every library of one kind includes. Each set is precompiled
# once for the whole build, so that a clean build stays quick on two cores
# and the build folder small: every library reuses the shared header of its
# kind. The Qt modules' QT_*_LIB definitions, which differ between libraries,
# are not read by these headers, so the precompiled header stays valid for
# all of them (-Winvalid-pch in the build log would say otherwise).
set(ORVANTA_PCH_CORE <QtCore/QtCore>)
set(ORVANTA_PCH_CORE_QT Qt5::Core)
set(ORVANTA_PCH_GUI <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>)
set(ORVANTA_PCH_GUI_QT Qt5::Widgets)

# orvanta_precompile_qt(<target> core|gui)
# The target reuses the precompiled Qt headers of the kind. The first target
# that asks makes them, in its own folder and so with the compile options
# that folder's libraries get (the fuzz build adds its own).
function(orvanta_precompile_qt target kind)
  string(TOUPPER ${kind} upper)
  set(shared orvanta_pch_${kind})
  if(NOT TARGET ${shared})
    # CMake makes a precompiled header only for a target with a source of its own.
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/orvanta_pch.cpp CONTENT "")
    add_library(${shared} OBJECT ${CMAKE_BINARY_DIR}/orvanta_pch.cpp)
    target_link_libraries(${shared} PRIVATE ${ORVANTA_PCH_${upper}_QT})
    target_precompile_headers(${shared} PRIVATE ${ORVANTA_PCH_${upper}})
    set_target_properties(${shared} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${shared})
endfunction()

# orvanta_library(NAME <target> KIND core|gui SOURCES ... LIBS ... [INCLUDE <dir>] [OWN_PCH])
# One static library per folder; KIND chooses the precompiled Qt headers.
# OWN_PCH precompiles them for this library alone, for one whose compile
# options change what the compiler predefines.
# Headers are included by folder ("data/Quote.h", "widgets/App.h"; the tool
# libraries as "VTools/Handle.h"), so a header's name says whose it is.
function(orvanta_library)
  cmake_parse_arguments(ARG "OWN_PCH" "NAME;KIND;INCLUDE" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_INCLUDE)
    set(ARG_INCLUDE ${PROJECT_SOURCE_DIR})
  endif()
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${ARG_INCLUDE})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LIBS})
  set(kind core)
  if(ARG_KIND STREQUAL "gui")
    set(kind gui)
  endif()
  if(ARG_OWN_PCH)
    string(TOUPPER ${kind} upper)
    target_precompile_headers(${ARG_NAME} PRIVATE ${ORVANTA_PCH_${upper}})
  else()
    orvanta_precompile_qt(${ARG_NAME} ${kind})
  endif()
endfunction()

# The environment of every test run by CTest. ORVANTA_QUOTES_SERVER names the
# built loopback quotes service for the tests that start it
# (tests/support/LoopbackService).
set(ORVANTA_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;LC_ALL=C;TZ=UTC;ORVANTA_SOURCE_DIR=${PROJECT_SOURCE_DIR};ORVANTA_QUOTES_SERVER=$<TARGET_FILE:quotes-server>")

# orvanta_add_test(<name> SOURCES ... LIBS ...)
# One Qt Test executable, registered with CTest, run headless in UTC and the C locale.
function(orvanta_add_test NAME)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${NAME} ${ARG_SOURCES})
  target_link_libraries(${NAME} PRIVATE orvanta_testsupport ${ARG_LIBS})
  target_precompile_headers(${NAME} REUSE_FROM orvanta_testsupport)
  # The moc file CMake compiles beside a test is empty or holds the moc output
  # of a test header: loading the precompiled headers for it costs more than
  # compiling it.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${NAME}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  add_test(NAME ${NAME} COMMAND ${NAME})
  set_tests_properties(${NAME} PROPERTIES ENVIRONMENT "${ORVANTA_TEST_ENVIRONMENT}"
    TIMEOUT ${ORVANTA_TEST_TIMEOUT})
endfunction()
