target_link_libraries(test-menus PRIVATE drive)
add_dependencies(test-menus bake)
