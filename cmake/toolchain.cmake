# Compiler, linker and the flags that every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} cannot build this game: it destroys the temporaries of a "
                      "co_await twice. Use Clang 19: run scripts/setup, then cmake --preset release.")
endif()

option(ZIZOVAZA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Contraction is off so that a recorded solution plays out the same in every build and on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# A name that hides another, an override that hides its base's other overloads, and a base deleted through a pointer
# without a virtual destructor are each a fault waiting for the next edit.
add_compile_options(-Wshadow -Woverloaded-virtual -Wnon-virtual-dtor)
# Some libraries bring -pthread along, and the shared precompiled header must agree with every target on it.
add_compile_options(-pthread)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# libstdc++ 12 builds std::stable_sort on a function that it has itself deprecated, and Clang reports that.
add_compile_options(-Wno-deprecated-declarations)

if(ZIZOVAZA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  CCACHE_DEPEND=1 ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Less code to load: what nothing reaches is left out, function by function and datum by datum, and functions that
# compile the same (templates make many) share one copy where nothing compares their addresses.
add_compile_options($<$<CONFIG:Release>:-ffunction-sections> $<$<CONFIG:Release>:-fdata-sections>)
add_link_options($<$<CONFIG:Release>:-Wl,--gc-sections>)
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold $<$<CONFIG:Release>:-Wl,--icf=safe>)
endif()
