# Warnings for the project's own targets, kept PRIVATE so that they do not leak to users. The core
# (every target made in core/) is held to more: a conversion that may change a value or a sign is
# written out where it is meant, and no name hides another.
function(solver_target_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    # GCC 12 at -O3 warns of an overlapping copy inside std::string's own insert wherever a
    # literal is put before a string ("-" + text): a false alarm of that compiler, not of this
    # code, and one that a build with warnings as errors cannot pass.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    get_target_property(folder ${target} SOURCE_DIR)
    cmake_path(APPEND PROJECT_SOURCE_DIR "core" OUTPUT_VARIABLE core)
    cmake_path(IS_PREFIX core "${folder}" NORMALIZE in_core)
    if(in_core)
      target_compile_options(${target} PRIVATE -Wconversion -Wsign-conversion -Wshadow)
    endif()
  endif()
endfunction()

# A program is its window table (a library the tests share) and a main that hands it to the
# solver application. It installs as any program does; packaging adds only its own files.
function(solver_add_program name)
  add_library(${name}_form STATIC ${name}_form.cpp)
  target_link_libraries(${name}_form PUBLIC solver_form core_window)
  solver_target_warnings(${name}_form)
  # The table is data on the Qt-free form description: nothing for Qt's moc.
  set_target_properties(${name}_form PROPERTIES AUTOMOC OFF)

  qt_add_executable(${name} WIN32 MACOSX_BUNDLE main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_form solver_app)
  solver_target_warnings(${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
                          BUNDLE DESTINATION .)
endfunction()
