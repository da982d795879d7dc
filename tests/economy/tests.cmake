# The server tests reach into SQLite to make its reads fail.
target_link_libraries(test-economy PRIVATE server PkgConfig::SERVER_LIBRARIES)
add_dependencies(test-economy brimo-server)
