orvanta_add_test(tst_symbolgenerator SOURCES tst_symbolgenerator.cpp LIBS orvanta_browser)
orvanta_add_test(tst_scanner SOURCES tst_scanner.cpp ../data/ServiceData.h LIBS orvanta_browser)
orvanta_add_test(tst_watchlist SOURCES tst_watchlist.cpp ../data/ServiceData.h LIBS orvanta_browser)
orvanta_add_test(tst_simulator SOURCES tst_simulator.cpp LIBS orvanta_browser)
