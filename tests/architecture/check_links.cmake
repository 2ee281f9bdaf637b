cmake_minimum_required(VERSION 3.25)
# usage: cmake -DRECORD=links.cmake -DBUILD=BUILD-TREE -DLINKED=TARGET -P check_links.cmake
# LINKED names an executable whose whole link line must hold no Qt library. Its link line comes
# from CMake's file API, which answers alike for every generator (the build tree asked for it).
include("${RECORD}")

# The link line of a target, from the newest answer of the file API.
function(read_link_line target out)
  set(reply "${BUILD}/.cmake/api/v1/reply")
  file(GLOB indexes "${reply}/index-*.json")
  # CMake reads the question before it reads the project that asks it: a build tree generated
  # once has none yet, and generating it again, which changes nothing else, answers it.
  if(NOT indexes)
    execute_process(COMMAND "${CMAKE_COMMAND}" "${BUILD}" OUTPUT_QUIET)
    file(GLOB indexes "${reply}/index-*.json")
  endif()
  if(NOT indexes)
    message(FATAL_ERROR "CMake's file API left no answer in ${reply}")
  endif()
  list(SORT indexes)
  list(GET indexes -1 index)
  file(READ "${index}" json)
  string(JSON model GET "${json}" reply client-solver-architecture codemodel-v2 jsonFile)
  file(READ "${reply}/${model}" json)
  string(JSON targets GET "${json}" configurations 0 targets)
  string(JSON count LENGTH "${targets}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${targets}" ${i} name)
    if(name STREQUAL target)
      string(JSON file GET "${targets}" ${i} jsonFile)
    endif()
  endforeach()
  if(NOT DEFINED file)
    message(FATAL_ERROR "CMake's file API knows no target ${target}")
  endif()
  file(READ "${reply}/${file}" json)
  string(JSON fragments GET "${json}" link commandFragments)
  string(JSON count LENGTH "${fragments}")
  math(EXPR last "${count} - 1")
  set(line "")
  foreach(i RANGE ${last})
    string(JSON fragment GET "${fragments}" ${i} fragment)
    string(APPEND line " ${fragment}")
  endforeach()
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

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
read_link_line(${LINKED} link_line)
if(link_line MATCHES "[Qq]t[56]")
  string(APPEND failures "${LINKED} links a Qt library: ${link_line}\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "the core's libraries and the form description link only what lies below them")
