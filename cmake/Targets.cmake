# nonogram_library(NAME DIRS dir... [LIBS lib...])
# A static library of every .cpp directly inside the given folders.
function(nonogram_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A folder that has no code yet still gives a target others can link.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC nonogram_flags ${ARG_LIBS})
endfunction()

# nonogram_tests(LABEL label DIR dir LIBS lib...)
# One test binary per .cpp in the folder, each test case its own ctest entry.
function(nonogram_tests)
  cmake_parse_arguments(ARG "" "LABEL;DIR" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  foreach(src IN LISTS sources)
    get_filename_component(stem ${src} NAME_WE)
    set(target test_${ARG_LABEL}_${stem})
    add_executable(${target} ${src})
    target_link_libraries(${target} PRIVATE nonogram_flags ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE
      NONOGRAM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      NONOGRAM_BINARY_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(${target}
      PROPERTIES LABELS ${ARG_LABEL}
      DISCOVERY_TIMEOUT 60
      WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  endforeach()
endfunction()

# nonogram_bench(DIR dir LIBS lib...): one benchmark binary per .cpp.
function(nonogram_benches)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  foreach(src IN LISTS sources)
    get_filename_component(stem ${src} NAME_WE)
    add_executable(bench_${stem} ${src})
    target_link_libraries(bench_${stem} PRIVATE nonogram_flags ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
    target_compile_definitions(bench_${stem} PRIVATE NONOGRAM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  endforeach()
endfunction()
