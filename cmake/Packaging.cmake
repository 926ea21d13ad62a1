# Installing PLIMBO for the desktop and packaging it as a Debian package.
#
#   cmake --install build/release --prefix /usr            (or DESTDIR=... for a staging tree)
#   cpack --config build/release/CPackConfig.cmake -G DEB  -> plimbo_<version>_<arch>.deb
#
# The desktop entry, the AppStream metainfo and the icons share one reverse-DNS id. The icons
# are drawn during the build by plimbo-icon from the game's own ball look.
include(GNUInstallDirs)

set(PLIMBO_APP_ID io.github.plimbo.Plimbo)
set(PLIMBO_ICON_SIZES 64 128 256 512)

# Debian wants 755 directories, whatever the umask of the machine that builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

foreach(program plimbo plimbo-sim plimbo-save plimbo-bench plimbo-capture)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/data/${PLIMBO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${PLIMBO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

if(TARGET plimbo-icon)
    set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
    set(icon_files "")
    foreach(size ${PLIMBO_ICON_SIZES})
        list(APPEND icon_files ${icon_dir}/${size}x${size}.png)
        install(FILES ${icon_dir}/${size}x${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${PLIMBO_APP_ID}.png)
    endforeach()
    set(icon_size_options "")
    foreach(size ${PLIMBO_ICON_SIZES})
        list(APPEND icon_size_options --size ${size})
    endforeach()
    # A sanitizer build's leak report must not fail the build over a picture.
    add_custom_command(
        OUTPUT ${icon_files}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:plimbo-icon> ${icon_dir} ${icon_size_options}
        DEPENDS plimbo-icon
        COMMENT "Drawing the application icon"
        VERBATIM)
    add_custom_target(plimbo_icons ALL DEPENDS ${icon_files})
endif()

# The Debian package.
set(CPACK_PACKAGE_NAME plimbo)
set(CPACK_PACKAGE_VENDOR "The PLIMBO developers")
set(CPACK_PACKAGE_CONTACT "The PLIMBO developers <maintainers@plimbo.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-finger arcade game of numbered ball chains")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # plimbo_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The long description; CPack puts the summary above it and indents it for the control file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Your chain of numbered balls rests at an edge of the field and crosses it
along the centre track each time you click. Equal numbers merge, and when
two chains touch, the ball with the bigger number takes the smaller one and
every ball behind it. Eat the boss to level up; lose your chain's head and
the game is over.

The package also holds the developer tools plimbo-sim (the game headless,
scripted), plimbo-save (save files as JSON), plimbo-bench and plimbo-capture.")
# The libraries come from dpkg-shlibdeps; the fonts are found at run time through fontconfig,
# so nothing links them: the interface and ball labels (Comfortaa, or NanumSquareRound for
# Korean), the icon glyphs (Material Icons) and the service screens (DejaVu Sans).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-comfortaa, fonts-nanum, fonts-material-design-icons-iconfont, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
