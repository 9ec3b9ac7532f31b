# The script editor: the editor window and the script output channel, its
# text area with the line-number gutter, the syntax colouring, the colour
# parameters and the settings page.
list(APPEND SCRIPTING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DocWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/DocWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/LineTextWidget.cpp ${CMAKE_CURRENT_LIST_DIR}/LineTextWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/ScriptEditor.cpp ${CMAKE_CURRENT_LIST_DIR}/ScriptEditor.h
  ${CMAKE_CURRENT_LIST_DIR}/ScriptEditorParameters.cpp ${CMAKE_CURRENT_LIST_DIR}/ScriptEditorParameters.h
  ${CMAKE_CURRENT_LIST_DIR}/ScriptEditorSettings.cpp ${CMAKE_CURRENT_LIST_DIR}/ScriptEditorSettings.h
  ${CMAKE_CURRENT_LIST_DIR}/ScriptSyntax.cpp ${CMAKE_CURRENT_LIST_DIR}/ScriptSyntax.h
  ${CMAKE_CURRENT_LIST_DIR}/SyntaxHighlighter.cpp ${CMAKE_CURRENT_LIST_DIR}/SyntaxHighlighter.h)
