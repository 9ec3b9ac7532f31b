orvanta_add_test(tst_symbollistfile SOURCES tst_symbollistfile.cpp LIBS orvanta_browser)
orvanta_add_test(tst_storagebrowser SOURCES tst_storagebrowser.cpp SampleStore.h LIBS orvanta_browser)
orvanta_add_test(tst_fontfit SOURCES tst_fontfit.cpp ../chart/ChartTestSupport.h LIBS orvanta_browser)
orvanta_add_test(tst_browserwaits SOURCES tst_browserwaits.cpp LIBS orvanta_browser)
