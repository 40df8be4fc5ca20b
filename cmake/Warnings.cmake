add_library(wingbound_warnings INTERFACE)
target_compile_options(wingbound_warnings INTERFACE -Wall -Wextra)
if(EMSCRIPTEN)
  # libc++ 14 has coroutines only under <experimental/coroutine>; the bridge header picks it up.
  target_compile_options(wingbound_warnings INTERFACE -Wno-deprecated-experimental-coroutine)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(wingbound_warnings INTERFACE -fcoroutines)
endif()
