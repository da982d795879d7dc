target_link_libraries(test-services PRIVATE PkgConfig::SERVER_LIBRARIES)
