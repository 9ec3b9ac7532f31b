# The browser's tool windows and what they run on.
list(APPEND BROWSER_SOURCES
  Benchmarking.cpp Benchmarking.h
  BrowserUpdater.cpp BrowserUpdater.h
  Calibrator.cpp Calibrator.h
  ObserverItem.cpp ObserverItem.h
  ObserverList.cpp ObserverList.h
  ObserverWindow.cpp ObserverWindow.h
  Scanner.cpp Scanner.h
  Simulator.cpp Simulator.h
  SymbolGenerator.cpp SymbolGenerator.h
  browsertools.qrc)
