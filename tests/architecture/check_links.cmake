cmake_minimum_required(VERSION 3.25)
# usage: cmake -DRECORD=links.cmake [-DCORE_LINK_LINE=link.txt] -P check_links.cmake
include("${RECORD}")

# Each library of the core and the form description links exactly what stands here, in the
# order of the folder list: nothing below it, and no toolkit; GMP only through core_exact.
set(expected
  "core_exact|PkgConfig::GMPXX"
  "core_solver|core_exact"
  "core_text|core_solver"
  "core_picture|core_text"
  "core_classroom|core_text"
  "core_window_services|core_solver"
  "core_window|core_window_services|core_text|core_classroom|core_picture"
  "solver_form|")
set(failures "")
foreach(rule IN LISTS expected)
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts target)
  set(links "${${target}_LINKS}")
  list(REMOVE_ITEM links "")
  list(REMOVE_DUPLICATES links)
  if(NOT links STREQUAL "${parts}")
    string(APPEND failures "${target} links \"${links}\", expected \"${parts}\"\n")
  endif()
endforeach()
# A program's table includes the form description, so it links it; the runtime builds on it too.
foreach(target trisolve_form bisolve_form solver_runtime)
  if(DEFINED ${target}_LINKS AND NOT "solver_form" IN_LIST ${target}_LINKS)
    string(APPEND failures "${target} does not link solver_form: ${${target}_LINKS}\n")
  endif()
endforeach()
# The runtime links of the core only what holds the headers it may include: the service
# interfaces with the failure handler, the failure report's wording, and the picture's geometry,
# which it draws; not the window's behaviour.
if(DEFINED solver_runtime_LINKS)
  set(core_links "${solver_runtime_LINKS}")
  list(FILTER core_links INCLUDE REGEX "^core_")
  if(NOT core_links STREQUAL "core_window_services;core_text;core_picture")
    string(APPEND failures
           "solver_runtime links \"${core_links}\" of the core, expected \"core_window_services;core_text;core_picture\"\n")
  endif()
endif()
if(CORE_LINK_LINE)
  file(READ "${CORE_LINK_LINE}" link_line)
  if(link_line MATCHES "[Qq]t[56]")
    string(APPEND failures "the core tests link a Qt library: ${link_line}\n")
  endif()
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "the core's libraries and the form description link only what lies below them")
