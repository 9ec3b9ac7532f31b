# Build helpers shared by every folder.

include(${CMAKE_CURRENT_LIST_DIR}/Sanitize.cmake)

# The Qt headers every library of one kind includes; precompiled once per library
# so that a clean build stays quick on two cores.
set(ORVANTA_PCH_CORE <QtCore/QtCore>)
set(ORVANTA_PCH_GUI <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>)

# orvanta_library(NAME <target> KIND core|gui SOURCES ... LIBS ... [INCLUDE <dir>])
# One static library per folder; KIND chooses the precompiled Qt headers.
# Headers are included by folder ("data/Quote.h", "widgets/App.h"; the tool
# libraries as "VTools/Handle.h"), so a header's name says whose it is.
function(orvanta_library)
  cmake_parse_arguments(ARG "" "NAME;KIND;INCLUDE" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_INCLUDE)
    set(ARG_INCLUDE ${PROJECT_SOURCE_DIR})
  endif()
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${ARG_INCLUDE})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LIBS})
  if(ARG_KIND STREQUAL "gui")
    target_precompile_headers(${ARG_NAME} PRIVATE ${ORVANTA_PCH_GUI})
  else()
    target_precompile_headers(${ARG_NAME} PRIVATE ${ORVANTA_PCH_CORE})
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
  add_test(NAME ${NAME} COMMAND ${NAME})
  set_tests_properties(${NAME} PROPERTIES ENVIRONMENT "${ORVANTA_TEST_ENVIRONMENT}"
    TIMEOUT ${ORVANTA_TEST_TIMEOUT})
endfunction()
