# Warning and sanitizer flags shared by every target of the project.
add_library(nonogram_flags INTERFACE)
target_compile_options(nonogram_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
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
