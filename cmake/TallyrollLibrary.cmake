# tallyroll_library(<folder> LIBS <deps...> [RECURSE])
# Builds src/<folder> into the static library tr_<folder>. A folder without
# sources yet still yields a library, so that later folders can link it.
function(tallyroll_library folder)
  cmake_parse_arguments(ARG "RECURSE" "" "LIBS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/src/${folder})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  endif()
  set(target tr_${folder})
  # Qt's moc step only notices files it has seen before; a list of the folder's
  # files that changes when the glob does makes it run again for new ones.
  string(REPLACE ";" "\n" listing "${sources}")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/sources/${target}.txt CONTENT "${listing}\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_BINARY_DIR}/sources/${target}.txt)
  add_library(${target} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# tallyroll_test(<folder> LIBS <deps...>)
# One GoogleTest program per test folder, run through CTest.
function(tallyroll_test folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} tr_testsupport GTest::gtest GTest::gmock)
  gtest_discover_tests(${target}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLYROLL_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
