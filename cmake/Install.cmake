# The program looks for its resources in share/tintworks of the prefix that it runs from, so the folders are fixed.
install(TARGETS tintworks RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ ${PROJECT_BINARY_DIR}/resources/init_data DESTINATION share/tintworks)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/com.tintworks.color.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/art/AppIcon.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME com.tintworks.color.svg)
