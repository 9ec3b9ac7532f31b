list(APPEND EDITORS_SOURCES
  stylesheet/CssDoc.cpp stylesheet/CssDoc.h
  stylesheet/CssEditor.cpp stylesheet/CssEditor.h
  stylesheet/CssSyntaxHighlighter.cpp stylesheet/CssSyntaxHighlighter.h)
