# How the project's libraries and programs are declared. Each takes every .cpp file below the given folders.

function(zizovaza_sources out)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One precompiled header of the standard library serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(zizovaza_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(zizovaza_pch PRIVATE fmt::fmt)
target_precompile_headers(zizovaza_pch PRIVATE
  <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
  <set> <span> <stdexcept> <string> <string_view> <tuple> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/geometric.hpp>)

function(zizovaza_common target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE fmt::fmt)
  target_precompile_headers(${target} REUSE_FROM zizovaza_pch)
endfunction()

# A library leaves out any main.cpp, which is for the program built on it.
function(zizovaza_library target)
  zizovaza_sources(sources ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  zizovaza_common(${target})
endfunction()

function(zizovaza_program target)
  add_executable(${target} ${ARGN})
  zizovaza_common(${target})
  add_dependencies(${target} content)
endfunction()
