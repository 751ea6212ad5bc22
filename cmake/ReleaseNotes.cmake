# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# quorvant_release_notes(NEWS <file> CHANGELOG <out> METAINFO_RELEASES <var>): reads the
# release notes kept in NEWS.md and writes them as a Debian changelog (for the package) and as
# the metainfo's <release> elements (into <var>), so the notes are written in one place only.
include_guard(GLOBAL)

# The notes' lines and words go through CMake lists, which split at every ";" and not at all
# inside "[...]": while they do, the notes' own ";", "[" and "]" are held as control characters.
# HOLD turns the notes' characters into the held ones, RELEASE turns them back. The sets are made
# here, not at file scope, where they would live only in the directory that included this first.
function(_quorvant_list_characters direction text out)
  set(list_characters ";[]")
  string(ASCII 26 2 3 held_characters)
  if(direction STREQUAL "HOLD")
    set(from "${list_characters}")
    set(to "${held_characters}")
  else()
    set(from "${held_characters}")
    set(to "${list_characters}")
  endif()
  foreach(i RANGE 2)
    string(SUBSTRING "${from}" ${i} 1 old)
    string(SUBSTRING "${to}" ${i} 1 new)
    string(REPLACE "${old}" "${new}" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The weekday of a day (YYYY-MM-DD) for the changelog's RFC 5322 dates, as GNU date tells it:
# the packages are made on Linux. Asked as a number, which no locale renames; a day that does not
# exist fails the configure here instead of reaching the changelog.
function(_quorvant_weekday day out)
  execute_process(COMMAND date -u -d "${day}" +%u
    RESULT_VARIABLE result OUTPUT_VARIABLE number ERROR_VARIABLE error OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0 OR NOT number MATCHES "^[1-7]$")
    message(FATAL_ERROR "date gives no weekday for ${day} (${result}): ${error}")
  endif()
  set(names Mon Tue Wed Thu Fri Sat Sun)
  math(EXPR index "${number} - 1")
  list(GET names ${index} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# Lines of at most 76 characters: "  * " before the first, four spaces before the rest.
function(_quorvant_wrap text out)
  string(REGEX REPLACE "[ \t\n]+" ";" words "${text}")
  set(result "")
  set(line "  *")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(length GREATER 76 AND NOT line MATCHES "^ *\\*?$")
      string(APPEND result "${line}\n")
      set(line "   ")
    endif()
    string(APPEND line " ${word}")
  endforeach()
  set(${out} "${result}${line}\n" PARENT_SCOPE)
endfunction()

function(quorvant_release_notes)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NEWS;CHANGELOG;METAINFO_RELEASES" "")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_NEWS})
  file(READ ${arg_NEWS} text)
  _quorvant_list_characters(HOLD "${text}" text)
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(changelog "")
  set(releases "")
  set(first_version "")
  set(version "")
  # One pass over the lines; a release is written out when the next one starts or at the end.
  list(APPEND lines "## end")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ")
      if(version)
        set(entry "")
        set(list_items "")
        foreach(item IN LISTS items)
          _quorvant_wrap("${item}" wrapped)
          string(APPEND entry "${wrapped}")
          string(REPLACE "&" "&amp;" item "${item}")
          string(REPLACE "<" "&lt;" item "${item}")
          string(REPLACE ">" "&gt;" item "${item}")
          string(APPEND list_items "          <li>${item}</li>\n")
        endforeach()
        string(APPEND changelog "quorvant (${version}) unstable; urgency=medium\n\n${entry}\n"
          " -- ${QUORVANT_PACKAGER}  ${rfc_date}\n\n")
        string(APPEND releases "    <release version=\"${version}\" date=\"${date}\">\n"
          "      <description>\n        <ul>\n${list_items}        </ul>\n      </description>\n"
          "    </release>\n")
      endif()
      if(line STREQUAL "## end")
        break()
      endif()
      if(NOT line MATCHES "^## ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
        message(FATAL_ERROR "${arg_NEWS}: a release heading reads '## VERSION (YYYY-MM-DD)', not '${line}'")
      endif()
      # Taken at once: any later regular expression would overwrite CMAKE_MATCH_n.
      set(version ${CMAKE_MATCH_1})
      set(yyyy ${CMAKE_MATCH_2})
      set(mm ${CMAKE_MATCH_3})
      set(dd ${CMAKE_MATCH_4})
      set(date "${yyyy}-${mm}-${dd}")
      _quorvant_weekday(${date} weekday)
      math(EXPR month_index "1${mm} - 101")
      list(GET months ${month_index} month_name)
      set(rfc_date "${weekday}, ${dd} ${month_name} ${yyyy} 00:00:00 +0000")
      if(NOT first_version)
        set(first_version ${version})
      endif()
      set(items "")
    elseif(version AND line MATCHES "^- (.*)$")
      list(APPEND items "${CMAKE_MATCH_1}")
    elseif(version AND line MATCHES "^  +([^ ].*)$" AND items)
      # A continuation line belongs to the last item.
      list(POP_BACK items last)
      list(APPEND items "${last} ${CMAKE_MATCH_1}")
    endif()
  endforeach()

  if(NOT first_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${arg_NEWS}: the newest release is '${first_version}', but the project's "
      "version is ${PROJECT_VERSION}: add its notes first")
  endif()
  string(STRIP "${changelog}" changelog)
  _quorvant_list_characters(RELEASE "${changelog}" changelog)
  file(WRITE ${arg_CHANGELOG} "${changelog}\n")
  string(STRIP "${releases}" releases)
  _quorvant_list_characters(RELEASE "${releases}" releases)
  set(${arg_METAINFO_RELEASES} "${releases}" PARENT_SCOPE)
endfunction()
