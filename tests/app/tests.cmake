# Some tests start the game itself.
add_dependencies(test-app brimo)
