# Compiler, linker and the flags that every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} cannot build this game: it destroys the temporaries of a "
                      "co_await twice. Use Clang 19: run scripts/setup, then cmake --preset release.")
endif()

option(ZIZOVAZA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZIZOVAZA_RECORD_CALLS "Record the order of the first calls of the game's functions (scripts/code-order)" OFF)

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
# The release programs are linked by lld, which lays out first the functions that the game calls from its start to its
# busiest board, in the order of their first calls (cmake/code-order.txt, made by scripts/code-order): the kernel maps
# code in runs around each page that is used (64 KB, or a whole block of the file cache), and these functions then fill
# a few runs rather than touch nearly every one. A name that the program no longer has is passed over, and a function
# missing from the list is laid out after those in it. The other builds are linked by mold, which is quicker.
set(ZIZOVAZA_CODE_ORDER ${PROJECT_SOURCE_DIR}/cmake/code-order.txt)
if(NOT EXISTS ${ZIZOVAZA_CODE_ORDER})
  set(ZIZOVAZA_CODE_ORDER "")
endif()
set(release $<CONFIG:Release>)
find_program(LLD ld.lld-19)
find_program(MOLD mold)
if(LLD)
  add_link_options($<${release}:--ld-path=${LLD}>)
  # The relocations of the pointers in the program's own tables, 0.4 MB that the loader reads at each start, packed
  # into a few kilobytes (glibc 2.36 reads them).
  add_link_options($<${release}:-Wl,-z,pack-relative-relocs>)
  if(ZIZOVAZA_CODE_ORDER)
    add_link_options($<${release}:-Wl,--symbol-ordering-file=${ZIZOVAZA_CODE_ORDER}>
                     $<${release}:-Wl,--no-warn-symbol-ordering>)
  endif()
  if(MOLD)
    add_link_options($<$<NOT:${release}>:-fuse-ld=mold>)
  endif()
elseif(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
if(LLD OR MOLD)
  add_link_options($<${release}:-Wl,--icf=safe>)
endif()
