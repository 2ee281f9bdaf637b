# Warnings for the project's own targets, kept PRIVATE so that they do not leak to users.
function(solver_target_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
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
