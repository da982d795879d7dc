add_dependencies(test-bake bake)
# One test asks the build itself whether it notices a bundle that changed under it.
target_compile_definitions(test-bake PRIVATE NINJA_PROGRAM="${CMAKE_MAKE_PROGRAM}")
