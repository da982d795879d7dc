# Each script here is a test. Those in steps/ are only included by them.
file(GLOB journeys CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.drive)
foreach(journey ${journeys})
    cmake_path(GET journey STEM name)
    add_test(NAME e2e/${name} COMMAND brimo-drive ${journey})
endforeach()
