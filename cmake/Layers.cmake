# The layers of src/, held by the build: every library compiles seeing only the folders of
# src/ it may include. Each gets a folder of links in the build tree naming just those
# folders, so an include that reaches up a layer fails to compile instead of slipping in.
# Libraries pass their folder on to what links them, so a higher layer sees the lower ones
# it links and nothing it does not.
#
# sdv_layer(<target> <folder of src/>...)
function(sdv_layer target)
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${ARGN})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${view})
endfunction()
