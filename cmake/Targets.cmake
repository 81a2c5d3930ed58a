include(GoogleTest)

# A library of every source file below FOLDER, main.cpp aside, that links the libraries after it.
function(lantern_library folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(lantern_${folder} STATIC ${sources})
    target_include_directories(lantern_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(lantern_${folder} PUBLIC ${ARGN})
endfunction()

# The program FOLDER_tests, of every source file below FOLDER, that links the whole game and the libraries after it.
# With WITHOUT_GAME it links nothing above sdk/, and defines RegisterAllComponents itself.
function(lantern_tests folder)
    cmake_parse_arguments(arg WITHOUT_GAME "" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE lantern_support GTest::gmock_main ${arg_UNPARSED_ARGUMENTS})
    if(NOT arg_WITHOUT_GAME)
        target_link_libraries(${folder}_tests PRIVATE lantern_replay)
    endif()
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
