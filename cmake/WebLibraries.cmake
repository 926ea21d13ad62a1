# The web edition's libraries: SDL2, SDL2_ttf (with freetype and harfbuzz) and zstd, built with emcc
# into PLIMBO_WEB_PREFIX by scripts/web-deps. They get the desktop's pkg-config target names so
# that every layer's list of libraries stays the same on both editions.
set(PLIMBO_WEB_PREFIX "" CACHE PATH "Where scripts/web-deps installed the web libraries")
if(NOT EXISTS "${PLIMBO_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "No web libraries in PLIMBO_WEB_PREFIX='${PLIMBO_WEB_PREFIX}': "
                        "build them with scripts/web-deps (scripts/build web does)")
endif()
# Under the toolchain, find_* look only below the roots: the sysroot and this prefix.
list(APPEND CMAKE_FIND_ROOT_PATH "${PLIMBO_WEB_PREFIX}")

function(plimbo_web_library target)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    foreach(name ${ARGN})
        find_library(PLIMBO_WEB_${name} NAMES ${name} REQUIRED NO_DEFAULT_PATH
                     PATHS "${PLIMBO_WEB_PREFIX}/lib")
        target_link_libraries(${target} INTERFACE "${PLIMBO_WEB_${name}}")
    endforeach()
endfunction()

plimbo_web_library(PkgConfig::SDL2 SDL2)
# An ordinary include folder, searched before the sysroot's own SDL 1 headers.
target_include_directories(PkgConfig::SDL2 INTERFACE "${PLIMBO_WEB_PREFIX}/include/SDL2")
set_target_properties(PkgConfig::SDL2 PROPERTIES SYSTEM OFF)
plimbo_web_library(PkgConfig::SDL2_TTF SDL2_ttf harfbuzz freetype)
target_link_libraries(PkgConfig::SDL2_TTF INTERFACE PkgConfig::SDL2)
plimbo_web_library(PkgConfig::ZSTD zstd)
target_include_directories(PkgConfig::ZSTD INTERFACE "${PLIMBO_WEB_PREFIX}/include")

# This libc++ has only <experimental/coroutine>; the folder's <coroutine> brings it into std,
# and clang 14 then warns at every coroutine that the names will leave std::experimental.
include_directories(SYSTEM "${PROJECT_SOURCE_DIR}/web/include")
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The header-only libraries of the desktop's tools, for the simulator's WebAssembly build: the
# very headers Debian installs, reached through a folder of their own so that nothing else of
# the host's include folder (its C library) comes with them.
set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(folder CLI nlohmann)
    if(NOT EXISTS /usr/include/${folder})
        message(FATAL_ERROR "No /usr/include/${folder}: run scripts/setup")
    endif()
    file(REMOVE ${host_headers}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
endforeach()
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${host_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})
