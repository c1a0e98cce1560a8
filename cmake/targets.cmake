# How the project's libraries and programs are declared. Each takes every .cpp file below the given folders.

function(zizovaza_sources out)
  set(sources)
  if(ARGN)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The folders of src/ whose code runs seldom and briefly: the shell's views, records and services, and the start. The
# optimised build makes them small rather than fast, so that fewer of the program's pages are loaded to run them. The
# engine, the board and the play, whose frames and whose solver must stay fast, keep -O2.
set(ZIZOVAZA_SIZE_FOLDERS app campaign playerdata ui remoteconfig analytics lobby commerce events seasonal cheats)
set(ZIZOVAZA_SIZE_OPTIONS $<$<CONFIG:Release>:-Os>)

# A build with ZIZOVAZA_RECORD_CALLS has each function of the game's code that is kept out of line note its first call
# (tools/calls), for scripts/code-order.
set(ZIZOVAZA_RECORD_OPTIONS)
if(ZIZOVAZA_RECORD_CALLS)
  set(ZIZOVAZA_RECORD_OPTIONS -finstrument-functions-after-inlining)
endif()

# One precompiled header of the standard library serves every target, and a second one the code built for size, since
# a precompiled header holds the optimisation it was made with.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
foreach(pch zizovaza_pch zizovaza_size_pch)
  add_library(${pch} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${pch} PRIVATE fmt::fmt)
  target_precompile_headers(${pch} PRIVATE
    <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <stdexcept> <string> <string_view> <tuple> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/geometric.hpp>)
  target_compile_options(${pch} PRIVATE ${ZIZOVAZA_RECORD_OPTIONS})
endforeach()
target_compile_options(zizovaza_size_pch PRIVATE ${ZIZOVAZA_SIZE_OPTIONS})

# The include folder, the formatting library and the precompiled header, by default the one built for speed.
function(zizovaza_common target)
  set(pch zizovaza_pch)
  if(ARGN)
    list(GET ARGN 0 pch)
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE fmt::fmt)
  target_precompile_headers(${target} REUSE_FROM ${pch})
  if(ZIZOVAZA_RECORD_CALLS)
    target_compile_options(${target} PRIVATE ${ZIZOVAZA_RECORD_OPTIONS})
    target_link_libraries(${target} PRIVATE zizovaza_call_record)
  endif()
endfunction()

# A library leaves out any main.cpp, which is for the program built on it. The sources of its folders that are in
# ZIZOVAZA_SIZE_FOLDERS are compiled apart, as TARGET_size, into the same library; link it with `zizovaza_link`.
function(zizovaza_library target)
  set(folders)
  set(size_folders)
  foreach(folder IN LISTS ARGN)
    if(folder IN_LIST ZIZOVAZA_SIZE_FOLDERS)
      list(APPEND size_folders ${folder})
    else()
      list(APPEND folders ${folder})
    endif()
  endforeach()
  zizovaza_sources(sources ${folders})
  zizovaza_sources(size_sources ${size_folders})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(FILTER size_sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  zizovaza_common(${target})
  if(size_sources)
    add_library(${target}_size OBJECT ${size_sources})
    zizovaza_common(${target}_size zizovaza_size_pch)
    target_compile_options(${target}_size PRIVATE ${ZIZOVAZA_SIZE_OPTIONS})
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_size>)
  endif()
endfunction()

# target_link_libraries for a library of zizovaza_library, whose part built for size needs the same headers.
function(zizovaza_link target)
  target_link_libraries(${target} ${ARGN})
  if(TARGET ${target}_size)
    target_link_libraries(${target}_size ${ARGN})
  endif()
endfunction()

function(zizovaza_program target)
  add_executable(${target} ${ARGN})
  zizovaza_common(${target})
  if(ZIZOVAZA_CODE_ORDER)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ZIZOVAZA_CODE_ORDER})
  endif()
  add_dependencies(${target} content)
endfunction()
