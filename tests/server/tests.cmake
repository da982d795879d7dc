# The check of races meets the pilot's runs of the baked levels.
target_link_libraries(test-server PRIVATE pilot server)
add_dependencies(test-server bake)
