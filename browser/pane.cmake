# The browser pane: the stock list, the pane around it, symbol list files
# and the wrapper the main window holds.
list(APPEND BROWSER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CompositeBrowser.cpp ${CMAKE_CURRENT_LIST_DIR}/CompositeBrowser.h
  ${CMAKE_CURRENT_LIST_DIR}/ModalRun.cpp ${CMAKE_CURRENT_LIST_DIR}/ModalRun.h
  ${CMAKE_CURRENT_LIST_DIR}/StockList.cpp ${CMAKE_CURRENT_LIST_DIR}/StockList.h
  ${CMAKE_CURRENT_LIST_DIR}/StorageBrowser.cpp ${CMAKE_CURRENT_LIST_DIR}/StorageBrowser.h
  ${CMAKE_CURRENT_LIST_DIR}/PressedRow.h
  ${CMAKE_CURRENT_LIST_DIR}/SymbolListFile.cpp ${CMAKE_CURRENT_LIST_DIR}/SymbolListFile.h)
