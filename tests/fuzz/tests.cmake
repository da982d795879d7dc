target_link_libraries(test-fuzz PRIVATE server)
add_dependencies(test-fuzz bake)
