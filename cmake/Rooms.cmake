find_package(fmt REQUIRED)

# Where the assets lie and which version this is. Only this one file depends on the checkout's place.
configure_file(cmake/BuildInfo.cpp.in BuildInfo.cpp)
add_library(common OBJECT ${CMAKE_BINARY_DIR}/BuildInfo.cpp)
target_include_directories(common PUBLIC src)
target_link_libraries(common PUBLIC fmt::fmt)
target_precompile_headers(common PRIVATE
    <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <utility>
    <variant> <vector> <fmt/core.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/common.hpp> <glm/geometric.hpp>)

set(rooms common)

# add_room(NAME [LIBRARY...]) makes src/NAME a target. Rooms are object libraries, so that the linker keeps the
# components that only templates name.
function(add_room name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC common PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common)
    set(rooms ${rooms} ${name} PARENT_SCOPE)
endfunction()

# add_program(NAME SOURCE...) makes an executable that holds the whole game.
function(add_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE ${rooms})
    add_dependencies(${name} content)
endfunction()
