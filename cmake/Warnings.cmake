# Warning and sanitizer flags shared by every target of the project.
add_library(nonogram_flags INTERFACE)
target_compile_options(nonogram_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
# g++ 12 at -O3 inlines the standard library's string and vector copies and then
# warns of memcpy / memcmp bounds of 2^63 bytes that no path can reach (known false
# positives of that compiler); these warnings stay on in every other build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  foreach(flag IN ITEMS -Wno-restrict -Wno-stringop-overread -Wno-stringop-overflow -Wno-array-bounds)
    target_compile_options(nonogram_flags INTERFACE $<$<CONFIG:Release>:${flag}>)
  endforeach()
endif()
if(NONOGRAM_WERROR)
  target_compile_options(nonogram_flags INTERFACE -Werror)
endif()
if(NONOGRAM_SANITIZE)
  target_compile_options(nonogram_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # With the sanitizers' instrumentation and optimisation on, g++ 12 reports
  # variants inside optionals as maybe uninitialized where they are not.
  target_compile_options(nonogram_flags INTERFACE -Wno-maybe-uninitialized)
  target_link_options(nonogram_flags INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(nonogram_flags INTERFACE ${PROJECT_SOURCE_DIR})
