# Programs and libraries the platform tests run or load for real.

# A replacement rule-group library.
add_library(bw4_test_rule_library MODULE ${CMAKE_CURRENT_SOURCE_DIR}/platform/helpers/rule_library.cpp)

# A small program that restarts itself through the program entry.
add_executable(bw4_restart_helper ${CMAKE_CURRENT_SOURCE_DIR}/platform/helpers/restart_helper.cpp ${BW4_OBJECTS})
target_include_directories(bw4_restart_helper PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bw4_restart_helper PRIVATE ${BW4_LINK_LIBS})

if(TARGET test_platform)
  add_dependencies(test_platform bw4_test_rule_library bw4_restart_helper bw4_font_files bw4_data_files)
  target_compile_definitions(test_platform PRIVATE
    BW4_FONT_FOLDER="${BW4_FONT_FOLDER}"
    BW4_DATA_FOLDER="${BW4_DATA_FOLDER}"
    BW4_TEST_RULE_LIBRARY="$<TARGET_FILE:bw4_test_rule_library>"
    BW4_TEST_RESTART_HELPER="$<TARGET_FILE:bw4_restart_helper>")
  if(TARGET demo)
    add_dependencies(test_platform demo)
    target_compile_definitions(test_platform PRIVATE BW4_DEMO_PROGRAM="$<TARGET_FILE:demo>")
  endif()
endif()

# The widget tests draw with the authored pictures of the data folder.
if(TARGET test_widgets)
  add_dependencies(test_widgets bw4_font_files bw4_data_files)
  target_compile_definitions(test_widgets PRIVATE BW4_DATA_FOLDER="${BW4_DATA_FOLDER}")
endif()

# The chat manager's tests, and the program started for real, start from the authored chat
# defaults placed in the data folder; the game's tests and the game widgets' read the authored
# skins and layouts.
foreach(chat_test test_kernel test_screen_framework test_game test_game_panels test_game_panels_filters)
  if(TARGET ${chat_test})
    add_dependencies(${chat_test} bw4_data_files)
    target_compile_definitions(${chat_test} PRIVATE BW4_DATA_FOLDER="${BW4_DATA_FOLDER}")
  endif()
endforeach()

# The person panels and the game's dialogs load their authored layouts, and their window
# tests draw with the authored fonts and pictures.
foreach(panel_test test_game_panels_info_panels test_game_panels_dialogs)
  if(TARGET ${panel_test})
    add_dependencies(${panel_test} bw4_font_files bw4_data_files)
    target_compile_definitions(${panel_test} PRIVATE BW4_DATA_FOLDER="${BW4_DATA_FOLDER}")
  endif()
endforeach()

# The test association's rules as a rule library file, for the game program a test starts.
add_library(bw4_open_rules_library MODULE ${CMAKE_CURRENT_SOURCE_DIR}/game_screens/helpers/open_rules_library.cpp)
target_include_directories(bw4_open_rules_library PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/support)
target_link_libraries(bw4_open_rules_library PRIVATE ${BW4_LINK_LIBS})

# The game screens' window tests load their authored layouts and draw with the authored fonts;
# the join screen's tests join the game program started as a console server, which plays
# their game with the test association's rules.
if(TARGET test_game_screens)
  add_dependencies(test_game_screens bw4_font_files bw4_data_files bw4 bw4_open_rules_library)
  target_compile_definitions(test_game_screens PRIVATE BW4_DATA_FOLDER="${BW4_DATA_FOLDER}"
                             BW4_GAME_PROGRAM="$<TARGET_FILE:bw4>"
                             BW4_OPEN_RULES_LIBRARY="$<TARGET_FILE:bw4_open_rules_library>")
endif()

# The console server smoke test.
include(${CMAKE_CURRENT_SOURCE_DIR}/game/smoke.cmake)

# The world builder's command line is tested through the program itself.
if(TARGET test_tools_world_builder)
  add_dependencies(test_tools_world_builder world_builder)
  target_compile_definitions(test_tools_world_builder PRIVATE BW4_WORLD_BUILDER_PROGRAM="$<TARGET_FILE:world_builder>")
  target_compile_definitions(test_tools_world_builder PRIVATE BW4_MATCH_EVENTS_FILE="${BW4_MATCH_EVENTS_FILE}")
endif()

# The headless command is run for real, and the default game is served by the console server.
if(TARGET test_tools_headless)
  add_dependencies(test_tools_headless headless)
  target_compile_definitions(test_tools_headless PRIVATE BW4_HEADLESS_PROGRAM="$<TARGET_FILE:headless>")
  # What the season tests share.
  target_sources(test_tools_headless PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tools/headless/season_support.cpp)
  # The script that reads the season reports' figures for `make season`.
  target_compile_definitions(test_tools_headless PRIVATE
                             BW4_SEASON_FIGURES_SCRIPT="${CMAKE_SOURCE_DIR}/tools/headless/season_figures.sh")
endif()
add_executable(bw4_server_game_smoke ${CMAKE_CURRENT_SOURCE_DIR}/tools/headless/helpers/server_game_smoke.cpp ${BW4_OBJECTS})
target_include_directories(bw4_server_game_smoke PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(bw4_server_game_smoke PRIVATE ${BW4_LINK_LIBS})
add_dependencies(bw4_server_game_smoke bw4 headless world_builder)
add_test(NAME server_game_smoke
         COMMAND bw4_server_game_smoke $<TARGET_FILE:bw4> $<TARGET_FILE:headless> $<TARGET_FILE:world_builder>)
set_tests_properties(server_game_smoke PROPERTIES LABELS "net;smoke" TIMEOUT 120)

# The tactic server over loopback against the console server, with a game made here of the
# "world" preset: the release suite runs it.
add_executable(bw4_tactic_server_net ${CMAKE_CURRENT_SOURCE_DIR}/managers/tactics/helpers/tactic_server_net.cpp ${BW4_OBJECTS})
target_include_directories(bw4_tactic_server_net PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(bw4_tactic_server_net PRIVATE ${BW4_LINK_LIBS})
add_dependencies(bw4_tactic_server_net bw4 world_builder)
add_test(NAME tactic_server_net COMMAND bw4_tactic_server_net $<TARGET_FILE:bw4> $<TARGET_FILE:world_builder>)
set_tests_properties(tactic_server_net PROPERTIES LABELS "net;managers_tactics;season" TIMEOUT 600)

# The fixture info panel's details request over loopback against the console server, with
# a game of the "world" preset: the release suite runs it.
add_executable(bw4_client_fixture_net ${CMAKE_CURRENT_SOURCE_DIR}/managers/client_records/helpers/client_fixture_net.cpp ${BW4_OBJECTS})
target_include_directories(bw4_client_fixture_net PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(bw4_client_fixture_net PRIVATE ${BW4_LINK_LIBS})
add_dependencies(bw4_client_fixture_net bw4 world_builder)
add_test(NAME client_fixture_net COMMAND bw4_client_fixture_net $<TARGET_FILE:bw4> $<TARGET_FILE:world_builder>)
set_tests_properties(client_fixture_net PROPERTIES LABELS "net;managers_client_records;season" TIMEOUT 600)

# The widget tests' own layouts, read from the source tree.
if(TARGET test_widgets)
  target_compile_definitions(test_widgets PRIVATE BW4_TEST_LAYOUTS="${CMAKE_CURRENT_SOURCE_DIR}/widgets/layouts")
endif()

# The job list over loopback against the console server, with a game of the "world" preset:
# the release suite runs it.
add_executable(bw4_job_list_net ${CMAKE_CURRENT_SOURCE_DIR}/game_screens/helpers/job_list_net.cpp ${BW4_OBJECTS})
target_include_directories(bw4_job_list_net PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(bw4_job_list_net PRIVATE ${BW4_LINK_LIBS})
add_dependencies(bw4_job_list_net bw4 world_builder)
add_test(NAME job_list_net COMMAND bw4_job_list_net $<TARGET_FILE:bw4> $<TARGET_FILE:world_builder>)
set_tests_properties(job_list_net PROPERTIES LABELS "net;game_screens;season" TIMEOUT 600)

# The scripted player's own tests, on an Xvfb of their own.
if(TARGET ui_driver)
  file(GLOB ui_driver_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/ui_driver/*_test.cpp)
  add_executable(test_tools_ui_driver ${ui_driver_tests} $<TARGET_OBJECTS:bw4_ui_driver>)
  target_link_libraries(test_tools_ui_driver PRIVATE bw4_ui_driver GTest::gtest GTest::gtest_main)
  gtest_discover_tests(test_tools_ui_driver PROPERTIES LABELS tools_ui_driver TIMEOUT 120 DISCOVERY_TIMEOUT 60)

  # The tiny world's nations' open rules, as the rule library file the scenarios' game
  # programs load.
  add_library(bw4_tiny_world_rules MODULE ${CMAKE_CURRENT_SOURCE_DIR}/tools/ui_driver/helpers/tiny_world_rules.cpp)
  target_include_directories(bw4_tiny_world_rules PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/support)
  target_link_libraries(bw4_tiny_world_rules PRIVATE ${BW4_LINK_LIBS})
  # The competitions it makes outlive the rule groups that close it: it stays loaded.
  target_link_options(bw4_tiny_world_rules PRIVATE -Wl,-z,nodelete)
  add_test(NAME UiDriverTinyLeagueSchedule
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/ui_driver/tiny_league_schedule.sh
                   $<TARGET_FILE:world_builder> $<TARGET_FILE:headless> $<TARGET_FILE:bw4_tiny_world_rules>
                   ${CMAKE_BINARY_DIR}/data ${CMAKE_BINARY_DIR}/training)
  set_tests_properties(UiDriverTinyLeagueSchedule PROPERTIES LABELS tools_ui_driver TIMEOUT 300)

  # The short scenario, played in the real program under Xvfb, in the release suite.
  if(BW4_RELEASE_SUITE)
    add_test(NAME UiDriverShortGame
             COMMAND ui_driver --game $<TARGET_FILE:bw4> --headless $<TARGET_FILE:headless>
                     --world-builder $<TARGET_FILE:world_builder> --data ${CMAKE_BINARY_DIR}/data
                     --training ${CMAKE_BINARY_DIR}/training --rules $<TARGET_FILE:bw4_tiny_world_rules>
                     --out ${CMAKE_BINARY_DIR}/ui_short_game ${CMAKE_CURRENT_SOURCE_DIR}/tools/ui_driver/short_game.steps)
    set_tests_properties(UiDriverShortGame PROPERTIES LABELS "season;ui" TIMEOUT 3600)
  endif()
endif()

# The training tests weigh the authored weeks the clubs train by.
if(TARGET test_managers_training)
  target_compile_definitions(test_managers_training PRIVATE BW4_TRAINING_FOLDER="${CMAKE_SOURCE_DIR}/assets/training")
endif()
