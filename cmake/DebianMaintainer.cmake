# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# quorvant_debian_maintainer(<var> <how>): the Debian package's Maintainer, "Name <address>",
# into <var>, and into <how> where it came from. The project has no address of its own, so the
# package names whoever builds it, as Debian's tools find them:
#   1. the cache variable QUORVANT_MAINTAINER, when set;
#   2. DEBEMAIL when it holds a whole "Name <address>" (as dch reads it);
#   3. DEBFULLNAME (or NAME) with the address in DEBEMAIL (or EMAIL);
#   4. else a placeholder that says it is a local build, on the reserved loopback domain
#      .localhost, which lintian accepts (a single-label host such as "localhost" it does not).
include_guard(GLOBAL)

set(QUORVANT_LOCAL_MAINTAINER "Local build of Quorvant <build@quorvant.localhost>")

function(quorvant_debian_maintainer out how)
  set(whole "^[^<>]*[^<> ] <[^<>@ ]+@[^<>@ ]+>$")
  if(QUORVANT_MAINTAINER)
    if(NOT QUORVANT_MAINTAINER MATCHES "${whole}")
      message(FATAL_ERROR "QUORVANT_MAINTAINER reads 'Name <address>', not '${QUORVANT_MAINTAINER}'")
    endif()
    set(value "${QUORVANT_MAINTAINER}")
    set(source "the cache variable QUORVANT_MAINTAINER")
  elseif("$ENV{DEBEMAIL}" MATCHES "${whole}")
    set(value "$ENV{DEBEMAIL}")
    set(source "DEBEMAIL")
  else()
    set(name "$ENV{DEBFULLNAME}")
    set(name_from DEBFULLNAME)
    if(name STREQUAL "")
      set(name "$ENV{NAME}")
      set(name_from NAME)
    endif()
    set(address "$ENV{DEBEMAIL}")
    set(address_from DEBEMAIL)
    if(address STREQUAL "")
      set(address "$ENV{EMAIL}")
      set(address_from EMAIL)
    endif()
    string(STRIP "${name}" name)
    string(STRIP "${address}" address)
    if(NOT name STREQUAL "" AND "${name} <${address}>" MATCHES "${whole}")
      set(value "${name} <${address}>")
      set(source "${name_from} and ${address_from}")
    else()
      if(NOT name STREQUAL "" OR NOT address STREQUAL "")
        message(WARNING "The package's Maintainer needs a name and an address: '${name}' (${name_from}) and "
          "'${address}' (${address_from}) do not make one, so the package names a local build")
      endif()
      set(value "${QUORVANT_LOCAL_MAINTAINER}")
      set(source "a local build: no name and address in DEBFULLNAME and DEBEMAIL")
    endif()
  endif()
  set(${out} "${value}" PARENT_SCOPE)
  set(${how} "${source}" PARENT_SCOPE)
endfunction()
