# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installing like a desktop program: the two programs, the examples, a menu
# entry with its launcher, AppStream metadata, the icon in every size, manual
# pages and the Debian documents; the window icon built into the program; the
# Debian package (CPack); the tests that validate all of it; and the tool that
# draws the metadata's screenshot.
include(GNUInstallDirs)

set(TM_APP_ID io.github.turingmarkov.TuringMarkov)
set(TM_PACKAGE_NAME turing-markov)
set(TM_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(TM_EXAMPLES_DIR ${CMAKE_INSTALL_DATADIR}/${TM_PACKAGE_NAME}/examples)
set(TM_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${TM_PACKAGE_NAME})

foreach(tool IN ITEMS rsvg-convert:librsvg2-bin help2man:help2man gzip:gzip)
  string(REPLACE ":" ";" tool "${tool}")
  list(GET tool 0 program)
  list(GET tool 1 package)
  string(MAKE_C_IDENTIFIER "TM_${program}" var)
  find_program(${var} ${program})
  if(NOT ${var})
    message(FATAL_ERROR "${program} is missing (Debian package ${package}): run scripts/install-deps.sh")
  endif()
endforeach()

# The icon: PNG sizes drawn from the SVG at build time and installed; the
# program carries the two a title bar or task switcher shows as its window icon
# (every window sends each size it has to the display when it first shows).
set(TM_ICON_SVG ${TM_PACKAGING_DIR}/icons/${TM_APP_ID}.svg)
set(TM_ICON_PNGS)
set(TM_ICON_ALL_PNGS)
foreach(size IN ITEMS 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}/${TM_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND ${TM_rsvg_convert} --width=${size} --height=${size} --output=${png} ${TM_ICON_SVG}
    DEPENDS ${TM_ICON_SVG}
    COMMENT "Drawing the ${size} x ${size} icon"
    VERBATIM)
  list(APPEND TM_ICON_ALL_PNGS ${png})
  if(size LESS_EQUAL 64)
    list(APPEND TM_ICON_PNGS ${png})
  endif()
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
qt_add_resources(turing-markov window_icon PREFIX /window-icon BASE ${CMAKE_BINARY_DIR}/icons
  FILES ${TM_ICON_PNGS})
install(FILES ${TM_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages, stored gzip-compressed: the checker's from its --help, the
# window program's written by hand, the launcher's pointing at it.
set(man_dir ${CMAKE_BINARY_DIR}/man)
add_custom_command(OUTPUT ${man_dir}/turing-markov-check.1.gz
  COMMAND ${CMAKE_COMMAND} -DCHECKER=$<TARGET_FILE:turing-markov-check> -DHELP2MAN=${TM_help2man}
          -DINCLUDE=${TM_PACKAGING_DIR}/man/turing-markov-check.h2m
          -DOUTPUT=${man_dir}/turing-markov-check.1.gz -DWORK_DIR=${man_dir}/help2man
          -P ${TM_PACKAGING_DIR}/man/checker_manpage.cmake
  DEPENDS turing-markov-check ${TM_PACKAGING_DIR}/man/turing-markov-check.h2m
          ${TM_PACKAGING_DIR}/man/checker_manpage.cmake
  COMMENT "Writing the checker's manual page with help2man"
  VERBATIM)
# The hand-written pages and the changelog are compressed as they are; the
# Russian pages, all three written by hand, go beside the English ones under ru/.
set(TM_COMPRESSED ${man_dir}/turing-markov-check.1.gz)
set(TM_COMPRESSED_RU)
foreach(source IN ITEMS man/turing-markov.1 man/turing-markov-launch.1 debian/changelog
    man/ru/turing-markov.1 man/ru/turing-markov-launch.1 man/ru/turing-markov-check.1)
  get_filename_component(name ${source} NAME)
  get_filename_component(folder ${source} DIRECTORY)
  string(REGEX REPLACE "^(man|debian)/?" "" folder "${folder}")
  set(dir ${CMAKE_BINARY_DIR}/compressed)
  if(folder)
    string(APPEND dir /${folder})
  endif()
  set(gz ${dir}/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${TM_gzip} -9 -n -c ${TM_PACKAGING_DIR}/${source} > ${gz}
    DEPENDS ${TM_PACKAGING_DIR}/${source}
    COMMENT "Compressing ${source}")
  if(folder STREQUAL "ru")
    list(APPEND TM_COMPRESSED_RU ${gz})
  else()
    list(APPEND TM_COMPRESSED ${gz})
  endif()
endforeach()
# Everything an install takes, built by one target (scripts/package.sh).
add_custom_target(package_contents ALL DEPENDS ${TM_COMPRESSED} ${TM_COMPRESSED_RU} ${TM_ICON_ALL_PNGS})
add_dependencies(package_contents turing-markov turing-markov-check)
list(POP_BACK TM_COMPRESSED changelog_gz)
install(FILES ${TM_COMPRESSED} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TM_COMPRESSED_RU} DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)

# The launcher of the menu entry finds the examples from its own place, so the
# same file works under any prefix.
file(RELATIVE_PATH TM_EXAMPLES_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${TM_EXAMPLES_DIR})
configure_file(${TM_PACKAGING_DIR}/turing-markov-launch.in ${CMAKE_BINARY_DIR}/turing-markov-launch @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Relocations resolved at start-up and then made read-only, as Debian builds programs.
foreach(program IN ITEMS turing-markov turing-markov-check)
  target_link_options(${program} PRIVATE LINKER:-z,relro LINKER:-z,now)
endforeach()
install(TARGETS turing-markov turing-markov-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/turing-markov-launch DESTINATION ${CMAKE_INSTALL_BINDIR})
file(GLOB TM_EXAMPLE_FILES LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
install(FILES ${TM_EXAMPLE_FILES} DESTINATION ${TM_EXAMPLES_DIR})
install(FILES ${TM_PACKAGING_DIR}/${TM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TM_PACKAGING_DIR}/${TM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TM_PACKAGING_DIR}/debian/copyright ${changelog_gz} DESTINATION ${TM_DOC_DIR})

# The Debian package: dependencies found by dpkg-shlibdeps, binaries stripped.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TM_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Seed e9e9bd21 maintainers <maintainers@users.noreply.c-seed-e9e9bd21.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "emulator of Turing machines and normal Markov algorithms")
set(CPACK_PACKAGE_DESCRIPTION "A desktop emulator for a first-year computing practicum. Students type a
Turing machine's state table or an ordered list of Markov substitution rules,
give an input word and run the program at once or step by step, watching the
tape or the word change and stepping back when they like. A program is checked
against a task file of up to ten input words with their expected results. The
windows are in Russian.

Teachers also get turing-markov-check, a command-line checker that runs, tests
and grades the same program and task files without a display.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# No Homepage field: the project has no public home yet.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Russian texts for the standard dialogs; without them they speak English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The screenshots of the README, drawn by the program's own windows:
# `cmake --build <dir> --target screenshot` renews those in the source tree.
add_executable(turing-markov-screenshot ${TM_PACKAGING_DIR}/screenshot.cpp)
target_link_libraries(turing-markov-screenshot PRIVATE desktop)
set(TM_SCREENSHOTS ${TM_PACKAGING_DIR}/screenshots)
add_custom_target(screenshot
  COMMAND turing-markov-screenshot ${CMAKE_SOURCE_DIR}/data/006_reverse.trn ${TM_SCREENSHOTS}/turing-window.png
  COMMAND turing-markov-screenshot --diagram ${CMAKE_SOURCE_DIR}/data/006_reverse.trn
          ${TM_SCREENSHOTS}/diagram-window.png
  COMMAND turing-markov-screenshot ${CMAKE_SOURCE_DIR}/data/006_reverse.mar ${TM_SCREENSHOTS}/markov-window.png
  COMMENT "Drawing the Turing, state diagram and Markov windows into ${TM_SCREENSHOTS}"
  VERBATIM)

# Validators of the ecosystem and the install itself; a test whose validator is
# missing says so and is skipped.
function(tm_packaging_test name)
  add_test(NAME packaging_${name} COMMAND sh ${TM_PACKAGING_DIR}/tests/${name}.sh ${ARGN})
  set_tests_properties(packaging_${name} PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
tm_packaging_test(desktop_entry ${TM_PACKAGING_DIR}/${TM_APP_ID}.desktop)
tm_packaging_test(metainfo ${TM_PACKAGING_DIR}/${TM_APP_ID}.metainfo.xml ${PROJECT_VERSION})
tm_packaging_test(manpages_ru $<TARGET_FILE:turing-markov-check> ${TM_PACKAGING_DIR}/man/ru)
tm_packaging_test(reuse ${CMAKE_SOURCE_DIR})
tm_packaging_test(licences $<TARGET_FILE:turing-markov-check> ${CMAKE_SOURCE_DIR}
  ${TM_PACKAGING_DIR}/${TM_APP_ID}.metainfo.xml)
# The sanitizer build checks the code, not the package: its binaries are not what
# a package ships, so the install, package and screenshot checks run in the plain build.
if(NOT TM_SANITIZE)
tm_packaging_test(install_tree ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/data ${TM_APP_ID})
tm_packaging_test(deb_package ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR} ${TM_APP_ID})
tm_packaging_test(screenshot_tool $<TARGET_FILE:turing-markov-screenshot> ${CMAKE_SOURCE_DIR}/data)
endif()
