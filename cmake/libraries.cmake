find_package(PkgConfig REQUIRED)

# What every layer may use.
pkg_check_modules(Everywhere REQUIRED IMPORTED_TARGET glm fmt)
find_package(nlohmann_json REQUIRED)

# What only the engine sees, each in the folder that wraps it.
pkg_check_modules(Wrapped REQUIRED IMPORTED_TARGET
    bullet egl fontconfig freetype2 glesv2 harfbuzz libunibreak openal sdl2 SDL2_image sndfile
    tinyobjloader x11 yaml-cpp)

find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
