cmake_minimum_required(VERSION 3.25)
# usage: cmake -DFOLDER=DIR [-DMAKE=ON] -P temporary_folder.cmake
# With MAKE, empties the folder (or makes it); without, fails if anything is left in it, and
# removes it if nothing is.
if(MAKE)
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
  return()
endif()
file(GLOB left LIST_DIRECTORIES true "${FOLDER}/*")
if(left)
  list(JOIN left "\n" left)
  message(FATAL_ERROR "the tests left behind:\n${left}")
endif()
file(REMOVE_RECURSE "${FOLDER}")
message(STATUS "the tests left nothing in ${FOLDER}")
