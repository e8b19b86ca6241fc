# The program looks for its assets in ../share/tallytail/assets, so the prefix can be moved as a whole.
install(TARGETS tallytail RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/tallytail/assets
        PATTERN ".*" EXCLUDE PATTERN unpacked EXCLUDE)
install(FILES packaging/tallytail.desktop DESTINATION share/applications)
install(FILES content/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tallytail.svg)
