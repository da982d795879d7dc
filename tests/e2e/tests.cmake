# Each script here is a test. Those in steps/ are only included by them.
file(GLOB journeys CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.drive)
foreach(journey ${journeys})
    cmake_path(GET journey STEM name)
    add_test(NAME e2e/${name} COMMAND brimo-drive ${journey})
endforeach()

add_test(NAME e2e/campaign COMMAND brimo-drive --campaign 48)
add_test(NAME e2e/monkey COMMAND brimo-drive --monkey 1 --minutes 20)
add_test(NAME e2e/sudden-death COMMAND ${CMAKE_CURRENT_LIST_DIR}/sudden-death.py $<TARGET_FILE:brimo-drive> 10)
