# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# Runs quorvant_release_notes on notes whose bullets hold a ";", a "[" that closes on the next
# line, continuation lines and a first word longer than a line (an address), and compares the
# changelog and the metainfo releases with what they must say; notes dated on a day that does not
# exist must fail. Run as: cmake -DMODULE=<ReleaseNotes.cmake> -DWORK=<folder> -P CheckReleaseNotes.cmake
set(PROJECT_VERSION 1.2.3)
set(QUORVANT_PACKAGER "Quorvant developers <dev@quorvant.invalid>")
include(${MODULE})

file(WRITE ${WORK}/NEWS.md [[
# Release notes

## 1.2.3 (2026-03-04)

- Scores shown at once; the count follows
  on the next line, after a second; too.
- A [bracket that opens
  here] and a plain end.
- https://example.test/quorvant/releases/1.2.3/notes-on-the-scoring-of-every-row.html tells
  more.

## 1.0 (2025-12-31)

- First; only.
]])
quorvant_release_notes(NEWS ${WORK}/NEWS.md CHANGELOG ${WORK}/changelog METAINFO_RELEASES releases)

file(READ ${WORK}/changelog changelog)
set(expected_changelog [[
quorvant (1.2.3) unstable; urgency=medium

  * Scores shown at once; the count follows on the next line, after a
    second; too.
  * A [bracket that opens here] and a plain end.
  * https://example.test/quorvant/releases/1.2.3/notes-on-the-scoring-of-every-row.html
    tells more.

 -- Quorvant developers <dev@quorvant.invalid>  Wed, 04 Mar 2026 00:00:00 +0000

quorvant (1.0) unstable; urgency=medium

  * First; only.

 -- Quorvant developers <dev@quorvant.invalid>  Wed, 31 Dec 2025 00:00:00 +0000
]])
set(expected_releases [[
<release version="1.2.3" date="2026-03-04">
      <description>
        <ul>
          <li>Scores shown at once; the count follows on the next line, after a second; too.</li>
          <li>A [bracket that opens here] and a plain end.</li>
          <li>https://example.test/quorvant/releases/1.2.3/notes-on-the-scoring-of-every-row.html tells more.</li>
        </ul>
      </description>
    </release>
    <release version="1.0" date="2025-12-31">
      <description>
        <ul>
          <li>First; only.</li>
        </ul>
      </description>
    </release>]])

set(failed OFF)
foreach(what changelog releases)
  if(NOT "${${what}}" STREQUAL "${expected_${what}}")
    message(NOTICE "FAIL: the ${what} reads\n${${what}}\n-- instead of --\n${expected_${what}}")
    set(failed ON)
  endif()
endforeach()

# A day that does not exist stops the configure instead of reaching the changelog with a weekday.
file(WRITE ${WORK}/bad-day/NEWS.md "## 1.2.3 (2026-02-30)\n\n- A day too many.\n")
file(WRITE ${WORK}/bad-day/run.cmake "set(PROJECT_VERSION 1.2.3)\ninclude(${MODULE})\n"
  "quorvant_release_notes(NEWS NEWS.md CHANGELOG changelog METAINFO_RELEASES releases)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -P run.cmake WORKING_DIRECTORY ${WORK}/bad-day
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "no weekday for 2026-02-30")
  message(NOTICE "FAIL: notes dated 2026-02-30 gave (${result}):\n${output}")
  set(failed ON)
endif()

if(failed)
  message(FATAL_ERROR "the release notes were not carried over whole")
endif()
message(STATUS "changelog and metainfo releases hold every bullet whole; a day that does not exist fails")
