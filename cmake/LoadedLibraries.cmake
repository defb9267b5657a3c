# Libraries the game loads the first time it needs them (src/picture/LoadedLibrary.h) rather
# than linking them: libraries a start never needs, whose loading would lengthen every start.
# The build passes each one's soname on; cmake/Packaging.cmake names the package holding it,
# which dpkg-shlibdeps does not see, and a test keeps the game from linking it again.
# Their files and sonames are kept in the global properties SDV_LOADED_LIBRARIES and
# SDV_LOADED_SONAMES.

# sdv_loaded_library(VAR FILE): SDV_<VAR>_SONAME, the soname of the library file FILE.
function(sdv_loaded_library var file)
  execute_process(COMMAND objdump -p ${file} OUTPUT_VARIABLE dynamic)
  if(NOT dynamic MATCHES "SONAME +([^\n ]+)")
    message(FATAL_ERROR "no soname found in ${file}")
  endif()
  set(SDV_${var}_SONAME ${CMAKE_MATCH_1} PARENT_SCOPE)
  set_property(GLOBAL APPEND PROPERTY SDV_LOADED_LIBRARIES ${file})
  set_property(GLOBAL APPEND PROPERTY SDV_LOADED_SONAMES ${CMAKE_MATCH_1})
endfunction()

# sdv_soname(VAR MODULE NAME): the same for library NAME of pkg-config module MODULE, found as
# SDV_<VAR>_LIBRARY, and SDV_<VAR>_INCLUDE_DIRS, the module's headers.
function(sdv_soname var module name)
  pkg_check_modules(SDV_${var} REQUIRED ${module})
  find_library(SDV_${var}_LIBRARY NAMES ${name} HINTS ${SDV_${var}_LIBRARY_DIRS} REQUIRED)
  sdv_loaded_library(${var} ${SDV_${var}_LIBRARY})
  set(SDV_${var}_SONAME ${SDV_${var}_SONAME} PARENT_SCOPE)
  set(SDV_${var}_INCLUDE_DIRS ${SDV_${var}_INCLUDE_DIRS} PARENT_SCOPE)
endfunction()
