# The dialogs the stock browser opens around its list, and the readers of
# the service replies they show.
list(APPEND BROWSER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SymbolReplies.cpp ${CMAKE_CURRENT_LIST_DIR}/SymbolReplies.h
  ${CMAKE_CURRENT_LIST_DIR}/DialogSupport.cpp ${CMAKE_CURRENT_LIST_DIR}/DialogSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/SymbolPickDialog.cpp ${CMAKE_CURRENT_LIST_DIR}/SymbolPickDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/SuggestDialog.cpp ${CMAKE_CURRENT_LIST_DIR}/SuggestDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/IndexExpandDialog.cpp ${CMAKE_CURRENT_LIST_DIR}/IndexExpandDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/InfoDialog.cpp ${CMAKE_CURRENT_LIST_DIR}/InfoDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/SymbolsDialog.cpp ${CMAKE_CURRENT_LIST_DIR}/SymbolsDialog.h)
