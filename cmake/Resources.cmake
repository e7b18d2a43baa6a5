# The programs look for "resources" beside themselves. Its entries are links into the source tree, so that an edited
# shader or text needs no build, and generated data can lie next to them.
file(GLOB resource_entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources ${PROJECT_SOURCE_DIR}/resources/*)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/resources)
foreach(entry IN LISTS resource_entries)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources/${entry} ${PROJECT_BINARY_DIR}/resources/${entry} SYMBOLIC)
endforeach()
