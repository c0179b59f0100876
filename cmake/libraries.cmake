# The libraries under the engine. Game code sees only fmt and GLM.
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
  sdl2 glesv2 stb bullet freetype2 openal sqlite3 pugixml libcurl nlohmann_json)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM box2d::box2d Recast Detour DetourCrowd Threads::Threads)
