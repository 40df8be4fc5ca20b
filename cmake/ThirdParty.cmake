# Header-only libraries come from Debian packages. em++ must never see /usr/include (it would pull in
# glibc headers), so the web build reaches them through a folder of symlinks made here. A library that a
# later subsystem needs is one more name in this list (and its package in scripts/install-deps).
set(WINGBOUND_HEADER_ONLY_LIBRARIES nlohmann glm stb)

add_library(wingbound_json INTERFACE)
if(EMSCRIPTEN)
  set(WINGBOUND_SYSTEM_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
  file(MAKE_DIRECTORY ${WINGBOUND_SYSTEM_HEADERS})
  foreach(dir IN LISTS WINGBOUND_HEADER_ONLY_LIBRARIES)
    if(IS_DIRECTORY /usr/include/${dir} AND NOT IS_SYMLINK ${WINGBOUND_SYSTEM_HEADERS}/${dir})
      file(CREATE_LINK /usr/include/${dir} ${WINGBOUND_SYSTEM_HEADERS}/${dir} SYMBOLIC)
    endif()
  endforeach()
  if(NOT EXISTS ${WINGBOUND_SYSTEM_HEADERS}/nlohmann/json.hpp)
    message(FATAL_ERROR "nlohmann/json.hpp not found in /usr/include: run scripts/install-deps")
  endif()
  target_include_directories(wingbound_json SYSTEM INTERFACE ${WINGBOUND_SYSTEM_HEADERS})
else()
  find_package(nlohmann_json 3 REQUIRED)
  target_link_libraries(wingbound_json INTERFACE nlohmann_json::nlohmann_json)
endif()
