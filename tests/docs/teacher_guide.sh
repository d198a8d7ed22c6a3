#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The turing-markov developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the examples of the teacher's guide and compares what they print with
# what the guide shows, so the guide cannot drift from the program.
# Arguments: the guide (docs/teacher-guide.ru.md), the checker, the examples
# folder (data/).
#
# The marked blocks of the guide, in the order they stand:
#   ```console          an example: every line that begins with "$ " is a
#                       command, the lines after it (up to the next "$ " or the
#                       end of the block) are exactly what it prints, standard
#                       output and standard error together, as a terminal shows
#                       them; CSV rows end in CR LF, which the guide does not show.
#                       "$ echo $?" prints the exit status of the command before.
#   ```text file=NAME   a file the guide has the reader write: the block's lines
#                       go into NAME as the program's own files are, Windows-1251
#                       with CR LF; "```text file=NAME utf-8" writes them as they
#                       stand (UTF-8, LF), as a text editor of today would.
# Every command runs with bash in one working folder, a fresh copy of the
# examples (what ~/turing-markov holds after the first start), that the files
# and the earlier commands of the guide change; `turing-markov-check` is the
# checker given. Any other fenced block is only shown.
set -uo pipefail
guide=$1 checker=$2 data=$3

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
work="$root/turing-markov"
mkdir -p "$work" "$root/bin"
cp "$data"/* "$work/"
ln -s "$(realpath "$checker")" "$root/bin/turing-markov-check"
export PATH="$root/bin:$PATH" LC_ALL=C.UTF-8 HOME="$root"

examples=0 passed=0 failures=0
mode=none         # none, console, file, other
command="" expected="" last_status=0 file_name="" file_utf8=0 file_text="" line_no=0 command_line=0

run_pending() {
  [ -n "$command" ] || return 0
  local actual
  if [ "$command" = 'echo $?' ]; then
    actual="$last_status"$'\n'
  else
    actual=$(cd "$work" && bash -c "$command" 2>&1; echo "status=$?")
    last_status=${actual##*status=}
    actual=${actual%status=*}
    actual=$(printf '%s' "$actual" | sed 's/\r$//'; echo x)
    actual=${actual%x}
  fi
  examples=$((examples + 1))
  if [ "$actual" = "$expected" ]; then
    passed=$((passed + 1))
  else
    failures=$((failures + 1))
    echo "FAIL: line $command_line: \$ $command"
    diff -u --label "the guide" --label "the program" <(printf '%s' "$expected") <(printf '%s' "$actual")
  fi
  command="" expected=""
}

write_file() {
  mkdir -p "$(dirname "$work/$file_name")"
  if [ "$file_utf8" -eq 1 ]; then
    printf '%s' "$file_text" >"$work/$file_name"
  else
    printf '%s' "$file_text" | sed 's/$/\r/' | iconv -f UTF-8 -t WINDOWS-1251 >"$work/$file_name" ||
      { echo "FAIL: $file_name (line $line_no) cannot be written in Windows-1251"; failures=$((failures + 1)); }
  fi
}

while IFS= read -r line || [ -n "$line" ]; do
  line_no=$((line_no + 1))
  case $mode in
    none)
      if [[ $line == '```console' ]]; then
        mode=console
      elif [[ $line =~ ^\`\`\`text\ file=([^ ]+)( utf-8)?$ ]]; then
        mode=file file_name=${BASH_REMATCH[1]} file_text=""
        file_utf8=$([ -n "${BASH_REMATCH[2]}" ] && echo 1 || echo 0)
      elif [[ $line == '```'* ]]; then
        mode=other
      fi ;;
    console)
      if [[ $line == '```' ]]; then
        run_pending
        mode=none
      elif [[ $line == '$ '* ]]; then
        run_pending
        command=${line#\$ } command_line=$line_no
      elif [ -n "$command" ]; then
        expected+="$line"$'\n'
      else
        echo "FAIL: line $line_no: output before any command in an example"
        failures=$((failures + 1))
      fi ;;
    file)
      if [[ $line == '```' ]]; then
        write_file
        mode=none
      else
        file_text+="$line"$'\n'
      fi ;;
    other)
      [[ $line == '```' ]] && mode=none ;;
  esac
done <"$guide"

if [ "$mode" != none ]; then
  echo "FAIL: the guide ends inside a fenced block"
  failures=$((failures + 1))
fi
if [ "$examples" -eq 0 ]; then
  echo "FAIL: no example found in $guide"
  exit 1
fi
echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
