# Tests of the browser's filter window and its pages.
orvanta_add_test(tst_filterscan SOURCES filters/tst_filterscan.cpp filters/FilterFixture.h
  LIBS orvanta_browser)
orvanta_add_test(tst_filterpages SOURCES filters/tst_filterpages.cpp filters/FilterFixture.h
  LIBS orvanta_browser)
orvanta_add_test(tst_fill SOURCES filters/tst_fill.cpp filters/FilterFixture.h
  LIBS orvanta_browser Qt5::Sql)
orvanta_add_test(tst_filtervalues SOURCES filters/tst_filtervalues.cpp filters/FilterFixture.h
  LIBS orvanta_browser Qt5::Sql)
orvanta_add_test(tst_filterindicators SOURCES filters/tst_filterindicators.cpp filters/FilterFixture.h
  LIBS orvanta_browser)
