# The browser's tool windows and what they run on.
list(APPEND BROWSER_SOURCES
  BrowserUpdater.cpp BrowserUpdater.h
  ObserverItem.cpp ObserverItem.h
  ObserverList.cpp ObserverList.h
  ObserverWindow.cpp ObserverWindow.h
  Scanner.cpp Scanner.h
  Simulator.cpp Simulator.h
  SymbolGenerator.cpp SymbolGenerator.h
  browsertools.qrc)
