# Sets `result` to every .cpp file in and below the given folders.
function(tintworks_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Precompiles the library headers that nearly every file of `target` includes, and any further ones given.
function(tintworks_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
        <set> <span> <string> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp> ${ARGN})
endfunction()
