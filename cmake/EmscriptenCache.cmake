# Included before project(), so it runs before the emscripten toolchain first calls em++.
#
# Debian ships emscripten's system libraries prebuilt in a frozen cache, and a flag combination that needs a
# variant it lacks fails with "FROZEN_CACHE is set, but cache file is missing". The web preset therefore
# points EM_CACHE at a writable folder in build/ and unfreezes it. Seeding that folder with the shipped
# libraries (a local copy, under a second) leaves emscripten to build from its shipped sources only the
# variants that are really missing. Nothing is downloaded.
if(NOT CMAKE_TOOLCHAIN_FILE MATCHES "Emscripten" OR "$ENV{EM_CACHE}" STREQUAL "")
  return()
endif()

set(wingbound_shipped_emcache /usr/share/emscripten/cache)
set(wingbound_emcache "$ENV{EM_CACHE}")
if(NOT EXISTS "${wingbound_emcache}" AND IS_DIRECTORY "${wingbound_shipped_emcache}/sysroot")
  message(STATUS "Seeding the emscripten cache ${wingbound_emcache} from ${wingbound_shipped_emcache}")
  # Copied aside and renamed, so an interrupted copy never looks like a finished cache.
  set(wingbound_emcache_partial "${wingbound_emcache}.partial")
  file(REMOVE_RECURSE "${wingbound_emcache_partial}")
  file(COPY "${wingbound_shipped_emcache}/" DESTINATION "${wingbound_emcache_partial}"
       PATTERN "cache.lock" EXCLUDE)
  file(RENAME "${wingbound_emcache_partial}" "${wingbound_emcache}")
endif()
