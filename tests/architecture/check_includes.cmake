cmake_minimum_required(VERSION 3.25)
# Each folder includes project headers only from the folders it may use, and only the runtime and
# what sits on it include Qt. usage: cmake -DROOT=project-root -P check_includes.cmake

# folder | project headers it may include (regular expression on the include path)
set(rules
  "core|^core/"
  "form|^form/"
  "runtime|^(runtime/|form/|core/(form_services|failure|failure_report)\\.h$)"
  "app|^(app/|runtime/|form/|core/)"
  "trisolve|^(trisolve/|app/|form/|core/window_layout\\.h$)"
  "bisolve|^(bisolve/|app/|form/|core/window_layout\\.h$)")
set(qt_free core form app trisolve bisolve)

set(failures "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts folder)
  list(JOIN parts "|" allowed)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include ")
    foreach(line IN LISTS includes)
      file(RELATIVE_PATH shown "${ROOT}" "${source}")
      if(line MATCHES "^#include \"([^\"]+)\"")
        if(NOT CMAKE_MATCH_1 MATCHES "${allowed}")
          string(APPEND failures "${shown}: ${line}\n")
        endif()
      elseif(folder IN_LIST qt_free AND line MATCHES "^#include <Q")
        string(APPEND failures "${shown}: ${line} (a Qt header)\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "includes against the folder list:\n${failures}")
endif()
message(STATUS "every include follows the folder list")
