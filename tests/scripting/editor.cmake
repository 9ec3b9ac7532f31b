# Tests of the script editor part.
set(_dir ${CMAKE_CURRENT_LIST_DIR})
orvanta_add_test(tst_syntaxhighlighter SOURCES ${_dir}/tst_syntaxhighlighter.cpp LIBS orvanta_scripting)
orvanta_add_test(tst_scripttextarea SOURCES ${_dir}/tst_scripttextarea.cpp LIBS orvanta_scripting)
orvanta_add_test(tst_scripteditor SOURCES ${_dir}/tst_scripteditor.cpp LIBS orvanta_scripting)
orvanta_add_test(tst_scripteditorsettings SOURCES ${_dir}/tst_scripteditorsettings.cpp LIBS orvanta_scripting Qt5::Xml)
