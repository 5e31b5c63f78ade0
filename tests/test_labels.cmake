# Read by ctest after the discovered tests; gives them the labels and time limits their
# names call for.
#
# "net": a suite named "Net" and a word ("NetKernel", not "NetherlandsRules") talks over
# loopback sockets; it keeps the default limit, which ends a hang but leaves a loaded
# machine time for every wait the test makes.
#
# "season": the release suite. A test that plays a season or more, builds the "world"
# preset or otherwise runs long is run in the optimised build (`make test` runs it there)
# and left out of the sanitizer suite, where it would take many minutes. Every other test
# keeps the default limit of two minutes, at least three times its time alone.

# Each entry is the start of a test's full name: a suite with its dot, or one test.
set(bw4_release_tests
  # The "world" preset, built and looked into, or made into a game and played.
  "WorldBuilder(World|Austria|BelgiumNetherlands|CroatiaTurkey|CzechRussia|England|Europe|FranceGermany)\\."
  "WorldBuilder(Iberia|Ireland|Italy|NorwayDenmark|PolandGreece|ScotlandWales|SwedenFinland|Switzerland)\\."
  "WorldBuilderYugoslavia\\.|WorldBuilderLoad\\.WorldPreset|WorldMediaSeedWorld\\.|WorldOfficials\\.|WorldNames\\."
  "WorldBuilderSouthAfrica\\."
  "WorldBuilderBrazil\\."
  "WorldBuilderMexicoArgentina\\."
  "WorldBuilderIndiaChina\\."
  "WorldBuilderUnitedStates\\."
  "WorldBuilderAustraliaSingapore\\."
  "WorldBuilderJapanKorea\\."
  "WorldBuilderIsraelHongKong\\."
  "WorldBuilderAmericas\\."
  "WorldBuilderAfrica\\."
  "WorldBuilderAsiaOceania\\."
  "WorldBuilderNationalTournaments\\."
  "WorldBuilderWcZones\\."
  "WorldBuilderInterQualifiers\\."
  "TeamRecordsGame\\.|ContractSetup\\.|DevelopmentWorldSeason\\."
  "HeadlessRenewal\\.|NewsInbox\\.|HumanDetails\\.|JobChecks\\.|PeopleChecks\\."
  # A real chat server (Debian's ngircd) started on loopback.
  "NetChatServer\\.")
list(JOIN bw4_release_tests "|" bw4_release_pattern)
# Tests that play one or more whole matches in the full engine, in a window or between two
# copies of the match: a minute or two alone under the sanitizers, so they get ten minutes
# rather than the default limit.
set(bw4_full_match_tests
  "MatchLoop\\.TheStrongerSideOutscoresTheWeakerOverTenFullMatches"
  "MatchInAGame\\.(AFixturePlayedInFull|AMatchKeptBeforeKickOff|AFullMatchDecidedOnPenalties|ASummaryOfFullMatches)"
  "LeagueMatchDayWindow\\.WhileHerMatchPlays|MatchPages\\.AFinishedMatchsGoalReplays"
  "MatchScreen\\.ShowsTheLiveMatchOnThePitch|WatchedMatchDayWindow\\.ChoiceSixOpensHerMatch"
  "MatchDayReachedInAWindow\\.|MatchServerNet\\.ARemoteScreenWatchesTheWholeMatch"
  "HeadlessWatch\\.WithTheFullEngine")
list(JOIN bw4_full_match_tests "|" bw4_full_match_pattern)
# The headless driver's suites named so play whole seasons, or months of a game twice over.
set(bw4_headless_seasons "[A-Za-z0-9_]*(Season|Checkpoint)\\.")

get_cmake_property(bw4_variables VARIABLES)
foreach(bw4_list IN LISTS bw4_variables)
  if(bw4_list MATCHES "^test_(.+)_TESTS$")
    set(bw4_folder_label "${CMAKE_MATCH_1}")
    foreach(bw4_test IN LISTS ${bw4_list})
      set(bw4_labels "${bw4_folder_label}")
      if(bw4_test MATCHES "^Net[A-Z]")
        list(APPEND bw4_labels net)
      endif()
      if(bw4_test MATCHES "^(${bw4_release_pattern})" OR
         (bw4_folder_label STREQUAL "tools_headless" AND bw4_test MATCHES "^${bw4_headless_seasons}"))
        list(APPEND bw4_labels season)
        # A season takes some minutes in the release build; Europe's twenty-five
        # associations together, the longest, about 25 minutes alone.
        set(bw4_limit 3600)
        if(bw4_test MATCHES "^EuropeSeason\\.")
          set(bw4_limit 5000)
        endif()
        set_tests_properties("${bw4_test}" PROPERTIES LABELS "${bw4_labels}" TIMEOUT ${bw4_limit})
      elseif(bw4_test MATCHES "^(${bw4_full_match_pattern})")
        set_tests_properties("${bw4_test}" PROPERTIES LABELS "${bw4_labels}" TIMEOUT 600)
      elseif(bw4_test MATCHES "^SixAssociationsTogether\\.")
        # The sanitizer suite's one game of several associations over more than a year,
        # checkpoints checked: about 7 minutes there (label "together" to pick it out).
        list(APPEND bw4_labels together)
        set_tests_properties("${bw4_test}" PROPERTIES LABELS "${bw4_labels}" TIMEOUT 2400)
      elseif(NOT bw4_labels STREQUAL bw4_folder_label)
        set_tests_properties("${bw4_test}" PROPERTIES LABELS "${bw4_labels}")
      endif()
    endforeach()
  endif()
endforeach()
