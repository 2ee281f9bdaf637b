cmake_minimum_required(VERSION 3.25)
# usage: cmake -DRECORD=generators.cmake -P check_generators.cmake
# The core, the form description and the window tables hold no Qt class: Qt's moc has nothing to
# do there, and a moc run on them would only cost build time and hide where Qt begins.
include("${RECORD}")
set(failures "")
foreach(target IN LISTS QT_FREE)
  if(${target}_AUTOMOC)
    string(APPEND failures "Qt's moc runs on ${target}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "Qt's moc runs on none of ${QT_FREE}")
