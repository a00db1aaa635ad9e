# The Debian package: cpack -G DEB in the build tree writes oddsmith97_3.0_<arch>.deb, its
# Depends found by dpkg-shlibdeps from the libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME oddsmith97)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Oddsmith 97 authors")
set(CPACK_PACKAGE_CONTACT "The Oddsmith 97 authors <oddsmith97@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Handicap the 1997 NFL season and run an office football pool")
# The long description only: CPack puts the summary line in front of it and each of its
# lines one blank in, as Debian writes it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Oddsmith 97 classes every game against the spread and keeps records against\nthe spread, standings, power rankings, matchups and its own picks; the pool's\nplayers enter their picks and a Monday-night tiebreaker, and the program\nscores the week and the season and counts the money.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/oddsmith97/oddsmith97")
# Debian's games section is for programs in /usr/games; these are in /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The screens' fonts stand in metrically for the ones the layouts were measured with; DejaVu
# is the face Qt draws its own texts in (the menu bar), which a minimal system lacks.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
# Before packing, dist/package_files.cmake strips the programs and writes their debugging
# information (from the build's -g) into oddsmith97-dbgsym_3.0_<arch>.deb beside the package,
# and gives the directories mode 755 whatever the umask; after packing,
# dist/package_archive.cmake gives the package's members the mode dpkg-deb gives them.
# The file times are the build's source date (cmake/o97_distribution.cmake) unless
# SOURCE_DATE_EPOCH is set for cpack (dist/package_time.cmake).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_files.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_archive.cmake)
set(CPACK_O97_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_O97_READELF ${CMAKE_READELF})
set(CPACK_O97_SOURCE_DATE_EPOCH ${O97_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_time.cmake)
# The package is made from a built tree (cmake --build first): cpack then skips the make
# pass over every target, which takes longer than the package itself.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
