orvanta_add_test(tst_symbolreplies SOURCES tst_symbolreplies.cpp LIBS orvanta_browser)
orvanta_add_test(tst_browserdialogs SOURCES tst_browserdialogs.cpp ../data/ServiceData.h
  LIBS orvanta_browser Qt5::Sql)
