# The script layers, their engine objects, script files and start-up joins.
find_package(ZLIB REQUIRED)
list(APPEND SCRIPTING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Painter.cpp ${CMAKE_CURRENT_LIST_DIR}/Painter.h
  ${CMAKE_CURRENT_LIST_DIR}/ScriptBounds.h
  ${CMAKE_CURRENT_LIST_DIR}/ScriptConstants.h
  ${CMAKE_CURRENT_LIST_DIR}/ScriptFile.cpp ${CMAKE_CURRENT_LIST_DIR}/ScriptFile.h
  ${CMAKE_CURRENT_LIST_DIR}/ScriptRun.cpp ${CMAKE_CURRENT_LIST_DIR}/ScriptRun.h
  ${CMAKE_CURRENT_LIST_DIR}/Scripting.cpp ${CMAKE_CURRENT_LIST_DIR}/Scripting.h
  ${CMAKE_CURRENT_LIST_DIR}/SeriesBridge.cpp ${CMAKE_CURRENT_LIST_DIR}/SeriesBridge.h
  ${CMAKE_CURRENT_LIST_DIR}/UserExpert.cpp ${CMAKE_CURRENT_LIST_DIR}/UserExpert.h
  ${CMAKE_CURRENT_LIST_DIR}/UserIndicator.cpp ${CMAKE_CURRENT_LIST_DIR}/UserIndicator.h
  ${CMAKE_CURRENT_LIST_DIR}/scripting.qrc)
set(SCRIPTING_EXTRA_LIBS ZLIB::ZLIB)

# Packs a plain script into the compressed form with the program's own
# writer: scriptpack <in.js> <out.bin>. The sample scripts were made so.
add_executable(scriptpack ${CMAKE_CURRENT_LIST_DIR}/ScriptPack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptFile.cpp ${CMAKE_CURRENT_LIST_DIR}/ScriptFile.h)
target_include_directories(scriptpack PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(scriptpack PRIVATE VTools Qt5::Core ZLIB::ZLIB)
