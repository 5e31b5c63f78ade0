# Read by ctest after the discovered tests: every test whose suite name begins with "Net"
# talks over loopback sockets and also carries the label "net" (ctest -L net), with a
# short time limit so a fault cannot hold a run up.
get_cmake_property(bw4_variables VARIABLES)
foreach(bw4_list IN LISTS bw4_variables)
  if(bw4_list MATCHES "^test_(.+)_TESTS$")
    set(bw4_folder_label "${CMAKE_MATCH_1}")
    foreach(bw4_test IN LISTS ${bw4_list})
      if(bw4_test MATCHES "^Net")
        set_tests_properties("${bw4_test}" PROPERTIES LABELS "${bw4_folder_label};net" TIMEOUT 30)
      endif()
    endforeach()
  endif()
endforeach()
