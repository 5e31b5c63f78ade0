# Programs and libraries the platform tests run or load for real.

# A replacement rule-group library.
add_library(bw4_test_rule_library MODULE ${CMAKE_CURRENT_SOURCE_DIR}/platform/helpers/rule_library.cpp)

# A small program that restarts itself through the program entry.
add_executable(bw4_restart_helper ${CMAKE_CURRENT_SOURCE_DIR}/platform/helpers/restart_helper.cpp ${BW4_OBJECTS})
target_include_directories(bw4_restart_helper PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bw4_restart_helper PRIVATE ${BW4_LINK_LIBS})

if(TARGET test_platform)
  add_dependencies(test_platform bw4_test_rule_library bw4_restart_helper)
  target_compile_definitions(test_platform PRIVATE
    BW4_TEST_RULE_LIBRARY="$<TARGET_FILE:bw4_test_rule_library>"
    BW4_TEST_RESTART_HELPER="$<TARGET_FILE:bw4_restart_helper>")
  if(TARGET demo)
    add_dependencies(test_platform demo)
    target_compile_definitions(test_platform PRIVATE BW4_DEMO_PROGRAM="$<TARGET_FILE:demo>")
  endif()
endif()

# Tests whose suite name begins with "Net" also carry the label "net".
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_SOURCE_DIR}/kernel/net_label.cmake)

# The console server smoke test.
include(${CMAKE_CURRENT_SOURCE_DIR}/game/smoke.cmake)

# The world builder's command line is tested through the program itself.
if(TARGET test_tools_world_builder)
  add_dependencies(test_tools_world_builder world_builder)
  target_compile_definitions(test_tools_world_builder PRIVATE BW4_WORLD_BUILDER_PROGRAM="$<TARGET_FILE:world_builder>")
endif()
