# The browser's tool windows and what they run on.
list(APPEND BROWSER_SOURCES
  SymbolGenerator.cpp SymbolGenerator.h)
