find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(SDL2 REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
pkg_check_modules(SDL2_EXTRA REQUIRED IMPORTED_TARGET SDL2_ttf SDL2_image SDL2_mixer)
pkg_check_modules(SIMPLEINI REQUIRED IMPORTED_TARGET simpleini)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

# What the engine is built on. It links these privately: game code reaches them only through the engine.
add_library(ts_engine_deps INTERFACE)
target_link_libraries(ts_engine_deps INTERFACE
  box2d::box2d SDL2::SDL2 PkgConfig::SDL2_EXTRA PkgConfig::SIMPLEINI PkgConfig::NETTLE PkgConfig::CURL
  PkgConfig::IMGUI)

# The house-ads videos are decoded with FFmpeg's libraries into pictures the engine shows; their zipped
# pages are unpacked with libzip.
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
add_library(ts_houseads_deps INTERFACE)
target_link_libraries(ts_houseads_deps INTERFACE PkgConfig::FFMPEG PkgConfig::LIBZIP)

# JSON is the game's data format, so game code uses it as well.
add_library(ts_shared_deps INTERFACE)
target_link_libraries(ts_shared_deps INTERFACE nlohmann_json::nlohmann_json Threads::Threads)

# Fuzzing (clang): the game libraries get libFuzzer's coverage hooks and both sanitizers; the targets of
# tests/fuzz link libFuzzer itself. tools/fuzz.sh configures a build folder of its own with this.
option(TS_FUZZ "Build the libFuzzer targets of tests/fuzz (clang only)" OFF)
if(TS_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
