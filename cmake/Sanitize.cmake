# The sanitized build: `make sanitize` configures a second build folder with
# ORVANTA_SANITIZE=ON and runs the same CTest suite in it.
#
# Everything we compile gets AddressSanitizer and UndefinedBehaviorSanitizer,
# and any undefined behaviour ends the process, so that a report cannot
# scroll by in a passing test. Leak checking stays on; the leaks that live in
# libraries we do not build (Qt's platform plug-ins, QtWebKit, libdbus, Mesa)
# are named in lsan-suppressions.txt beside this file. A suppression matches
# a frame of the leaked block's allocation stack, so the stack has to be
# unwound fully, not by frame pointers that those libraries leave out.
option(ORVANTA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (gcc)" OFF)

# Seconds one test executable may take. Sanitized code runs several times
# slower, and unwinding every allocation's stack slower still.
set(ORVANTA_TEST_TIMEOUT 300)
if(ORVANTA_SANITIZE)
  set(ORVANTA_TEST_TIMEOUT 1200)
endif()

if(ORVANTA_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "ORVANTA_SANITIZE expects gcc; the clang build is fuzz/")
  endif()
  # -O1 with line tables only: reports still name file and line, and the
  # whole build and suite fit CI's two cores.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  set(ORVANTA_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${ORVANTA_SANITIZER_FLAGS})
  add_link_options(${ORVANTA_SANITIZER_FLAGS})

  # The options every sanitized process reads, tests and the processes they
  # start alike. CTest reads this file before it runs any test, so the
  # variables reach the end-to-end script and the program it starts too.
  # A test executable sends the reports of its own child processes to files
  # and fails when one appears (tests/support/TestMain.h).
  set(ORVANTA_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt)
  set(ORVANTA_ASAN_OPTIONS
    "detect_leaks=1:check_initialization_order=1")
  set(ORVANTA_LSAN_OPTIONS "suppressions=${ORVANTA_LSAN_SUPPRESSIONS}:print_suppressions=0")
  set(ORVANTA_UBSAN_OPTIONS "print_stacktrace=1:halt_on_error=1")
  # Under X, Qt's GLX integration loads Mesa's software driver and unloads
  # it again before the process ends; a block the driver leaked then lies
  # in an unknown module, which no suppression can name. The sanitized
  # X runs draw without OpenGL (the plain runs keep it).
  file(WRITE ${CMAKE_BINARY_DIR}/SanitizerEnvironment.cmake
    "set(ENV{ASAN_OPTIONS} \"${ORVANTA_ASAN_OPTIONS}\")\n"
    "set(ENV{LSAN_OPTIONS} \"${ORVANTA_LSAN_OPTIONS}\")\n"
    "set(ENV{UBSAN_OPTIONS} \"${ORVANTA_UBSAN_OPTIONS}\")\n"
    "set(ENV{QT_XCB_GL_INTEGRATION} none)\n")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
    TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/SanitizerEnvironment.cmake)
endif()
