find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name
        box2d cpp-httplib fmt freetype2 harfbuzz gmpxx harfbuzz-subset imgui libcrypto libcurl libpng librsvg-2.0 libunibreak libwebp libzip
        pixman-1 pugixml sdl2 sqlite3 vorbisfile x11 yaml-cpp zlib)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()

find_package(GTest REQUIRED)
