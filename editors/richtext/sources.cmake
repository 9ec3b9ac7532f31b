list(APPEND EDITORS_SOURCES
  richtext/EditorPanel.cpp richtext/EditorPanel.h
  richtext/RichtextEditor.cpp richtext/RichtextEditor.h
  richtext/TextEdit.cpp richtext/TextEdit.h
  richtext/richtext.qrc)
