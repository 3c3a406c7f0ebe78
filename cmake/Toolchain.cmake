set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Without contraction, arithmetic gives the same bits on every processor, and so do recorded rides.
add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off)

option(RIDGERUN_SANITIZE "Build with AddressSanitizer, UBSan and the coverage that libFuzzer needs (clang only)" OFF)
if(RIDGERUN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # clang 14 cannot assemble this check for a coroutine.
  add_compile_options(-fno-sanitize=function)
  # A precompiled header that records file times cannot come from the cache.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <optional> <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/core.h> <glm/gtc/quaternion.hpp>
    <glm/mat4x4.hpp>)
