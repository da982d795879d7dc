add_dependencies(test-sound bake)
