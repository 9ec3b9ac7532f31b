# The small widgets: application menu and button, promotional menu bar,
# picture label, exclusive button box, date selector and host frame.
list(APPEND EDITORS_SOURCES
  widgets/AdvancedLabel.cpp widgets/AdvancedLabel.h
  widgets/AppButton.cpp widgets/AppButton.h
  widgets/AppMenu.cpp widgets/AppMenu.h
  widgets/DateWidget.cpp widgets/DateWidget.h
  widgets/MobileSimulator.cpp widgets/MobileSimulator.h
  widgets/PromoMenuBar.cpp widgets/PromoMenuBar.h
  widgets/RadioBox.cpp widgets/RadioBox.h
  widgets/editorwidgets.qrc)
