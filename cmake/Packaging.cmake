# The Debian package: `cpack -G DEB` in the build tree, after the build.
# Shared-library dependencies are computed by dpkg-shlibdeps; what the game loads at
# run time without linking (the fonts the layouts name,
# the sound theme, Qt's Russian texts) is listed here.
set(CPACK_PACKAGE_NAME sdvigunki)
set(CPACK_PACKAGE_VENDOR "${SDV_VENDOR}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${SDV_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${SDV_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fifteen puzzle game with pictures and records")
set(CPACK_PACKAGE_INSTALL_DIRECTORY sdvigunki)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebGamesDir.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SDV_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# libheif is loaded with the first HEIF picture (src/picture/LoadedLibrary.h), out of
# dpkg-shlibdeps' sight: the package that holds the library the build found is named here.
get_filename_component(sdv_heif_file "${SDV_HEIF_LIBRARY}" REALPATH)
execute_process(COMMAND dpkg-query -S "${sdv_heif_file}" OUTPUT_VARIABLE sdv_heif_owner ERROR_QUIET)
if(sdv_heif_owner MATCHES "^([^:]+)")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sound-theme-freedesktop, qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk")
# The extended description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Сдвигунки is the fifteen puzzle: a 4 x 4 board holds fifteen numbered tiles
and one empty cell; a click on a tile in the empty cell's row or column
slides it there together with every tile between. The board shows numbered
tiles, the parts of a picture of the player's own, or of a snapshot of the
desktop. A clock counts the time and the moves, and the records tables keep
the best games of three levels.

The game's texts are Russian.")

include(CPack)
