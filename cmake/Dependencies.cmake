find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name
        box2d cpp-httplib fmt freetype2 harfbuzz-subset imgui libcrypto libcurl librsvg-2.0 libunibreak libwebp libzip
        pugixml sdl2 SDL2_image SDL2_mixer SDL2_ttf sqlite3 stb yaml-cpp zlib)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()

find_package(GTest REQUIRED)
