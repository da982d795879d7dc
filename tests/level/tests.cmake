add_dependencies(test-level bake)
