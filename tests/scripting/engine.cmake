find_package(ZLIB REQUIRED)
orvanta_add_test(tst_scriptfile SOURCES tst_scriptfile.cpp LIBS orvanta_scripting ZLIB::ZLIB)
orvanta_add_test(tst_userindicator SOURCES tst_userindicator.cpp LIBS orvanta_scripting)
orvanta_add_test(tst_scriptpainter SOURCES tst_scriptpainter.cpp LIBS orvanta_scripting)
