find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(wrapped REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf glesv2 box2d bullet openal sqlite3 libcurl pugixml)

# Only the platform layer sees these.
set(PLATFORM_LIBRARIES PkgConfig::wrapped nlohmann_json::nlohmann_json)
