# CPack pre-build script of the Debian package: Debian keeps a game's programs in
# /usr/games (Policy 11.11), while `cmake --install` puts them in bin/, where a prefix
# such as ~/.local has them on the PATH.
set(staging "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${staging}/games")
foreach(program sdvigunki sdvigunki-reg)
  if(NOT EXISTS "${staging}/bin/${program}")
    message(FATAL_ERROR "no bin/${program} under ${staging}")
  endif()
  file(RENAME "${staging}/bin/${program}" "${staging}/games/${program}")
endforeach()
file(REMOVE_RECURSE "${staging}/bin")
