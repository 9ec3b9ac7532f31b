# The browser's tool windows and what they run on.
list(APPEND BROWSER_SOURCES
  Scanner.cpp Scanner.h
  SymbolGenerator.cpp SymbolGenerator.h)
