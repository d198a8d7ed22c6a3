# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the checker's manual page with help2man: the options from its --help,
# one subsection per command from that command's --help, and the hand-written
# sections of the include file; the page is stored gzip-compressed.
# Arguments: CHECKER, HELP2MAN, INCLUDE, OUTPUT (the .1.gz to write), WORK_DIR.

function(run_help out)
  execute_process(COMMAND ${CHECKER} ${ARGN} --help
    OUTPUT_VARIABLE text RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${CHECKER} ${ARGN} --help failed with ${code}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text shown as it is in roff: backslashes escaped, a leading dot or quote kept
# from being read as a request.
function(roff_literal out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

run_help(overview)
# The commands are the indented names of the overview's Subcommands block.
string(REGEX MATCH "Subcommands:\n(.*)" block "${overview}")
set(block "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "(^|\n)  [a-z][a-z0-9-]*" commands "${block}")
if(NOT commands)
  message(FATAL_ERROR "no commands found in the output of ${CHECKER} --help")
endif()

set(page "[COMMANDS]\n")
foreach(entry IN LISTS commands)
  string(STRIP "${entry}" command)
  run_help(help ${command})
  string(STRIP "${help}" help)
  roff_literal(help "${help}")
  string(APPEND page ".SS ${command}\n.nf\n${help}\n.fi\n")
endforeach()

file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/commands.h2m "${page}")
get_filename_component(name ${OUTPUT} NAME_WLE)
set(plain ${WORK_DIR}/${name})
execute_process(
  COMMAND ${HELP2MAN} --no-info --section=1 --include=${INCLUDE}
          --include=${WORK_DIR}/commands.h2m --output=${plain} ${CHECKER}
  RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "help2man failed with ${code}")
endif()
execute_process(COMMAND gzip -9 -n -c ${plain} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "gzip failed with ${code}")
endif()
