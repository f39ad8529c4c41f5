# The one precompiled header. It holds only library headers, so no edit of ours rebuilds it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <atomic> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <numeric> <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility>
    <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# tarnia_sources(<variable> <folder>...): every .cpp under those folders.
function(tarnia_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# tarnia_library(<name> SOURCES ... [LAYERS ...] [LIBRARIES ...])
# Object libraries, because classes describe themselves in static initialisers that an archive would leave out.
function(tarnia_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LAYERS;LIBRARIES")
    add_library(${name} OBJECT ${arg_SOURCES} ${PROJECT_BINARY_DIR}/Precompiled.cpp)
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${arg_LAYERS} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# tarnia_program(<name> SOURCES ... LAYERS ... [LIBRARIES ...])
function(tarnia_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LAYERS;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LAYERS} ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
