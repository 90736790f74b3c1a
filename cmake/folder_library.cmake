# One library target per folder of src/, whose headers only the target itself and the targets that link it see.
#
# Every header is included by its path under src/ ("console/console.h", "method_frame/method_frame.h"), yet src/
# is no target's include root: that would show every header to every target. Each target's include root is a
# folder of its own in the build tree, build/include/<target>/, that holds the target's folder path with a link to
# each header of that folder and to nothing else:
#   build/include/gauss/methods/gauss/gauss.h -> src/methods/gauss/gauss.h
# Links to single headers rather than one link to the folder, because the platform core's folder holds the front
# ends' folders, which are targets of their own. The root is PUBLIC, so a target sees the headers of what it links
# and, through them, of what they link PUBLIC: downward only. A header of a layer above, or of a target not
# linked, is not found, and its include fails to build. The links are made when the build is configured; a header
# added to the folder or taken from it makes the next build configure again.
function(add_folder_library target)
  add_library(${target} STATIC ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header IN LISTS headers)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
