# The console server started for real: it listens on its port, reports its missing saved
# game and runs on until it is stopped.
add_executable(bw4_console_smoke ${CMAKE_CURRENT_SOURCE_DIR}/game/helpers/console_server_smoke.cpp ${BW4_OBJECTS})
target_include_directories(bw4_console_smoke PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(bw4_console_smoke PRIVATE ${BW4_LINK_LIBS})
add_test(NAME console_server_smoke COMMAND bw4_console_smoke $<TARGET_FILE:bw4>)
set_tests_properties(console_server_smoke PROPERTIES LABELS "smoke" TIMEOUT 60)

# The program started for real on a virtual X display: the display's screen file shows the
# opening screen's title, then both are ended.
add_executable(bw4_window_smoke ${CMAKE_CURRENT_SOURCE_DIR}/game/helpers/window_smoke.cpp)
target_include_directories(bw4_window_smoke PRIVATE ${CMAKE_SOURCE_DIR})
add_dependencies(bw4_window_smoke bw4 bw4_data_files)
add_test(NAME window_smoke COMMAND bw4_window_smoke $<TARGET_FILE:bw4>)
set_tests_properties(window_smoke PROPERTIES LABELS "smoke" TIMEOUT 120)
