# The image viewer: preview area and thumbnails, slide show, folder tree and
# thumbnail list.
list(APPEND EDITORS_SOURCES
  viewer/DirView.cpp viewer/DirView.h
  viewer/IconView.cpp viewer/IconView.h
  viewer/ImageFile.cpp viewer/ImageFile.h
  viewer/PreviewArea.cpp viewer/PreviewArea.h
  viewer/SimpleViewer.cpp viewer/SimpleViewer.h
  viewer/Thumbnail.cpp viewer/Thumbnail.h
  viewer/Viewer.cpp viewer/Viewer.h)
