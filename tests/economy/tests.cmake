target_link_libraries(test-economy PRIVATE server)
add_dependencies(test-economy brimo-server)
