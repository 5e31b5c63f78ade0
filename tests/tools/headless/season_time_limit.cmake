# Read by ctest after the discovered tests: a suite whose name ends in "Season" plays whole
# seasons of a generated world, and one ending in "Checkpoint" plays months of one twice
# over; either may take several minutes on a slow or busy machine.
get_cmake_property(bw4_variables VARIABLES)
foreach(bw4_list IN LISTS bw4_variables)
  if(bw4_list MATCHES "^test_(.+)_TESTS$")
    foreach(bw4_test IN LISTS ${bw4_list})
      if(bw4_test MATCHES "^[A-Za-z0-9_]*(Season|Checkpoint)\\.")
        set_tests_properties("${bw4_test}" PROPERTIES TIMEOUT 3600)
      endif()
    endforeach()
  endif()
endforeach()
