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
# The libraries the game loads when it first needs them (cmake/LoadedLibraries.cmake) are out
# of dpkg-shlibdeps' sight: the package that holds each library the build found is named here.
# sdv_depend_on_owner(FILE): adds the package that holds FILE to the dependencies, once; a
# library no package holds (one built by hand) is left for the packager to name.
function(sdv_depend_on_owner file)
  get_filename_component(real "${file}" REALPATH)
  execute_process(COMMAND dpkg-query -S "${real}" OUTPUT_VARIABLE owner ERROR_QUIET)
  if(NOT owner MATCHES "^([^:]+)")
    message(STATUS "No package holds ${real}: the Debian package does not name it")
    return()
  endif()
  set(package ${CMAKE_MATCH_1})
  string(REPLACE ", " ";" named "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
  if(NOT package IN_LIST named)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${package}" PARENT_SCOPE)
  endif()
endfunction()
get_property(sdv_loaded_libraries GLOBAL PROPERTY SDV_LOADED_LIBRARIES)
foreach(library ${sdv_loaded_libraries})
  sdv_depend_on_owner(${library})
endforeach()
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
