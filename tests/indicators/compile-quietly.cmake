# Compiles one source file with the build's own command for it, read from
# compile_commands.json, into an object of its own, and fails when the
# compiler prints anything at all. A warning of one file is easy to miss among
# a full build's lines; this names the file and shows the message.
#
#   cmake -DCOMMANDS=<compile_commands.json> -DSOURCE=<file> -DOBJECT=<out.o> -P compile-quietly.cmake

file(READ "${COMMANDS}" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(command "")
foreach(index RANGE ${last})
  string(JSON file GET "${commands}" ${index} file)
  if(file STREQUAL SOURCE)
    string(JSON command GET "${commands}" ${index} command)
    string(JSON directory GET "${commands}" ${index} directory)
    break()
  endif()
endforeach()
if(command STREQUAL "")
  message(FATAL_ERROR "${SOURCE} has no compile command in ${COMMANDS}")
endif()

separate_arguments(arguments UNIX_COMMAND "${command}")
list(FIND arguments "-o" output)
if(output EQUAL -1)
  message(FATAL_ERROR "the compile command of ${SOURCE} names no object: ${command}")
endif()
math(EXPR output "${output} + 1")
list(REMOVE_AT arguments ${output})
list(INSERT arguments ${output} "${OBJECT}")
get_filename_component(objectDir "${OBJECT}" DIRECTORY)
file(MAKE_DIRECTORY "${objectDir}")

execute_process(COMMAND ${arguments} WORKING_DIRECTORY "${directory}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "compiling ${SOURCE} was not quiet (exit ${result}):\n${output}")
endif()
message(STATUS "${SOURCE} compiles without a message")
