cmake_minimum_required(VERSION 3.25)
# Each folder includes project headers only from the folders it may use; only the runtime and
# what sits on it include Qt, and only core/exact includes GMP.
# usage: cmake -DROOT=project-root -P check_includes.cmake

# folder, or files by a pattern | project headers it may include (regular expression on the
# include path). The service interfaces are all the runtime takes of the window's behaviour, so they
# include no more than the runtime may.
set(rules
  "core/exact|^core/exact/"
  "core/solver|^core/(exact|solver)/"
  # core/text's own files are what its concerns share; each concern's folder may use them, and
  # what it names below. Reading knows a copied answer by the patterns that wrote it; writing
  # checks that a written line reads back, and answers a command line from a text it reads; the
  # working and what is spoken say what writing says.
  "core/text|^core/(exact|solver)/|^core/text/[^/]+$"
  "core/text/read|^core/(exact|solver)/|^core/text/([^/]+|read/.+|write/answer_catalogue\\.h)$"
  "core/text/write|^core/(exact|solver)/|^core/text/([^/]+|read/.+|write/.+)$"
  "core/text/working|^core/(exact|solver)/|^core/text/([^/]+|write/.+|working/.+)$"
  "core/text/spoken|^core/(exact|solver)/|^core/text/([^/]+|write/.+|spoken/.+)$"
  "core/picture|^core/(exact|solver|text|picture)/"
  "core/classroom|^core/(exact|solver|text|classroom)/"
  "core/window|^core/(exact|solver|text|picture|classroom|window)/"
  "core/window/*_services.*|^(core/window/[a-z]+_services\\.h|core/solver/failure\\.h|core/text/(read/file_problem|text_limits)\\.h|core/classroom/worksheet_content\\.h|core/picture/system_picture\\.h)$"
  "form|^form/"
  "runtime|^(runtime/|form/|core/picture/|core/window/(window|accessibility|desktop|document)_services\\.h$|core/solver/failure\\.h$|core/text/wording\\.h$|core/text/write/failure_report\\.h$|core/text/read/file_problem\\.h$|core/classroom/worksheet_content\\.h$)"
  "app|^(app/|runtime/|form/|core/)"
  "trisolve|^(trisolve/|app/|form/|core/window/window_layout\\.h$)"
  "bisolve|^(bisolve/|app/|form/|core/window/window_layout\\.h$)")
set(qt_free core form app trisolve bisolve)

# A file follows the rule of the deepest folder it lies in.
set(folders "")
foreach(rule IN LISTS rules)
  string(REGEX REPLACE "\\|.*" "" folder "${rule}")
  list(APPEND folders "${folder}")
endforeach()

set(failures "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts folder)
  list(JOIN parts "|" allowed)
  if(folder MATCHES "[*]")
    file(GLOB sources "${ROOT}/${folder}")
  else()
    file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
    foreach(deeper IN LISTS folders)
      if(deeper MATCHES "^${folder}/")
        list(FILTER sources EXCLUDE REGEX "^${ROOT}/${deeper}/")
      endif()
    endforeach()
  endif()
  string(REGEX REPLACE "/.*" "" top "${folder}")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include ")
    foreach(line IN LISTS includes)
      file(RELATIVE_PATH shown "${ROOT}" "${source}")
      if(line MATCHES "^#include \"([^\"]+)\"")
        if(NOT CMAKE_MATCH_1 MATCHES "${allowed}")
          string(APPEND failures "${shown}: ${line}\n")
        endif()
      elseif(top IN_LIST qt_free AND line MATCHES "^#include <Q")
        string(APPEND failures "${shown}: ${line} (a Qt header)\n")
      elseif(NOT folder STREQUAL "core/exact" AND line MATCHES "^#include <gmp")
        string(APPEND failures "${shown}: ${line} (GMP outside core/exact)\n")
      endif()
    endforeach()
  endforeach()
endforeach()

# Every source of the core lies in one of its folders, so that no file escapes the rules above.
file(GLOB loose "${ROOT}/core/*.h" "${ROOT}/core/*.cpp")
foreach(source IN LISTS loose)
  file(RELATIVE_PATH shown "${ROOT}" "${source}")
  string(APPEND failures "${shown}: outside the core's folders\n")
endforeach()
# No Qt type reaches app/ through a runtime header: the runtime headers that app/ includes, and
# the runtime headers those include in turn, include no Qt header.
file(GLOB app_sources "${ROOT}/app/*.h" "${ROOT}/app/*.cpp")
set(reached "")
set(to_read "${app_sources}")
while(to_read)
  list(POP_FRONT to_read source)
  file(STRINGS "${source}" includes REGEX "^#include \"runtime/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT header IN_LIST reached)
      list(APPEND reached "${header}")
      list(APPEND to_read "${ROOT}/${header}")
    endif()
  endforeach()
endwhile()
foreach(header IN LISTS reached)
  file(STRINGS "${ROOT}/${header}" qt_includes REGEX "^#include <Q")
  foreach(line IN LISTS qt_includes)
    string(APPEND failures "${header}: ${line} (a Qt header that app/ includes through it)\n")
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "includes against the folder list:\n${failures}")
endif()
message(STATUS "every include follows the folder list")
