# The Debian package: cpack -G DEB in the build tree writes oddsmith97_3.0_<arch>.deb, its
# Depends found by dpkg-shlibdeps from the libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME oddsmith97)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Oddsmith 97 authors")
set(CPACK_PACKAGE_CONTACT "The Oddsmith 97 authors <oddsmith97@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Handicap the 1997 NFL season and run an office football pool")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Handicap the 1997 NFL season and run an office football pool\n Oddsmith 97 classes every game against the spread and keeps records against\n the spread, standings, power rankings, matchups and its own picks; the pool's\n players enter their picks and a Monday-night tiebreaker, and the program\n scores the week and the season and counts the money.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/oddsmith97/oddsmith97")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The screens' fonts stand in metrically for the ones the layouts were measured with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
# The package is made from a built tree (cmake --build first): cpack then skips the make
# pass over every target, which takes longer than the package itself.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
