# The installed layout and the Debian package.
#
#   bin/abacolo                        the program
#   lib/abacolo/plugins/               the sound output and chart modules; the movie player
#                                      module with its page and emulator (a folder below
#                                      lib/, so that the private modules ask for no ldconfig)
#   share/abacolo/                     read-only data: skin, movies, the tables' seed scripts
#   share/applications, icons, metainfo, doc
#
# Two packages: abacolo (the component "program") and abacolo-movies ("movies": the movie
# player module, whose web engine pulls in most of the dependencies, with the lessons' movies
# and the reward games). The program runs without the movies and says how to get them.
#
# Installed, the program finds share/abacolo and lib/abacolo beside its own bin/ folder (see
# shell/datadirectory.cpp) and keeps each user's tables in $XDG_DATA_HOME/abacolo, made from
# the seed scripts on first start (data/CMakeLists.txt installs them).

set(ABACOLO_APP_ID io.github.abacolo.Abacolo)
# Installing (and so `cpack`) takes what is built and does not build everything first: the
# package needs only the program and its parts, not the tests (./test builds `ordinary_tests`).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(_packaging ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS abacolo RUNTIME DESTINATION bin)
install(FILES ${CMAKE_SOURCE_DIR}/data/skin/diamond.ssk DESTINATION share/abacolo/skin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/numbers/ DESTINATION share/abacolo/numbers
        COMPONENT movies FILES_MATCHING PATTERN "*.swf")

# A module is loaded, never run: no execute bit.
install(TARGETS abacolo_cueoutput abacolo_charts LIBRARY DESTINATION lib/abacolo/plugins
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
if(TARGET abacolo_flashplayer)
    install(TARGETS abacolo_flashplayer LIBRARY DESTINATION lib/abacolo/plugins COMPONENT movies
            PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    # The page and the emulator, which the build copies beside the module.
    install(DIRECTORY ${ABACOLO_DATA_DIR}/plugins/flashplayer DESTINATION lib/abacolo/plugins
            COMPONENT movies)
endif()

# The desktop: menu entry, icons, AppStream metadata.
install(FILES ${_packaging}/${ABACOLO_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${_packaging}/${ABACOLO_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(_size 16 24 32 48 64 128 256)
    install(FILES ${_packaging}/icons/${_size}x${_size}/abacolo.png
            DESTINATION share/icons/hicolor/${_size}x${_size}/apps)
endforeach()
install(FILES ${_packaging}/icons/scalable/abacolo.svg DESTINATION share/icons/hicolor/scalable/apps)

# The manual page, and Debian's documentation: the copyright file and the changelog; the
# manual page and the changelog compressed, as Debian installs them.
set(_manual ${CMAKE_BINARY_DIR}/packaging/abacolo.6.gz)
set(_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
foreach(_pair "abacolo.6|${_manual}" "changelog.Debian|${_changelog}")
    string(REPLACE "|" ";" _pair "${_pair}")
    list(GET _pair 0 _source)
    list(GET _pair 1 _compressed)
    add_custom_command(OUTPUT ${_compressed}
        COMMAND gzip -9 -n -c ${_packaging}/${_source} > ${_compressed}
        DEPENDS ${_packaging}/${_source}
        VERBATIM)
endforeach()
# Built with the program, so that `cpack` works after building the program alone.
add_custom_target(abacolo_package_docs DEPENDS ${_manual} ${_changelog})
add_dependencies(abacolo abacolo_package_docs)
install(FILES ${_manual} DESTINATION share/man/man6)
install(FILES ${_packaging}/copyright ${_changelog} DESTINATION share/doc/abacolo)
install(FILES ${_packaging}/copyright ${_changelog} DESTINATION share/doc/abacolo-movies
        COMPONENT movies)

# CPack: `cpack -G DEB` in the build folder (scripts/package-check.sh does it and checks it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME abacolo)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program movies)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME abacolo)
set(CPACK_DEBIAN_MOVIES_PACKAGE_NAME abacolo-movies)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Abacolo")
set(CPACK_PACKAGE_CONTACT "Abacolo maintainers <maintainers@abacolo.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary first and wraps the paragraphs.
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "number games for a parent and a pre-school child")
file(READ ${_packaging}/description.txt _description)
string(APPEND CPACK_COMPONENT_PROGRAM_DESCRIPTION "\n${_description}")
set(CPACK_COMPONENT_MOVIES_DESCRIPTION "lessons' movies and reward games for Abacolo")
file(READ ${_packaging}/description-movies.txt _description)
string(APPEND CPACK_COMPONENT_MOVIES_DESCRIPTION "\n${_description}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_packaging}/description.txt
             ${_packaging}/description-movies.txt)
# The libraries the program and its modules link, found by dpkg-shlibdeps (the web
# engine's brings its helper process); then what they load at run time: the tables' SQLite
# driver, the fonts and the dialogs' Chinese texts.
# The program draws its texts with its own faces: the system's CJK fonts only widen what a
# user-made skin or a foreign name can show.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, fonts-noto-color-emoji, qt6-translations-l10n")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "abacolo-movies, fonts-noto-cjk")
set(CPACK_DEBIAN_MOVIES_PACKAGE_DEPENDS
    "abacolo (= ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})")
set(CPACK_DEBIAN_MOVIES_PACKAGE_SECTION education)
include(CPack)
