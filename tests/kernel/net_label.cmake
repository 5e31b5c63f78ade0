# Read by ctest after the discovered tests: every test whose suite name is "Net" and a
# word ("NetKernel", not "NetherlandsRules") talks over loopback sockets and also carries
# the label "net" (ctest -L net), with a time limit that ends a hang but leaves a loaded
# machine time for every wait the test makes.
get_cmake_property(bw4_variables VARIABLES)
foreach(bw4_list IN LISTS bw4_variables)
  if(bw4_list MATCHES "^test_(.+)_TESTS$")
    set(bw4_folder_label "${CMAKE_MATCH_1}")
    foreach(bw4_test IN LISTS ${bw4_list})
      if(bw4_test MATCHES "^Net[A-Z]")
        set_tests_properties("${bw4_test}" PROPERTIES LABELS "${bw4_folder_label};net" TIMEOUT 120)
      endif()
    endforeach()
  endif()
endforeach()
