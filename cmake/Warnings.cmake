# Every target of ours links wingbound_warnings; third-party code (GoogleTest) does not, so its warnings
# stay out of our builds and our -Werror never trips on it.
option(WINGBOUND_WARNINGS_AS_ERRORS "Treat compiler warnings in Wingbound's own code as errors" OFF)

add_library(wingbound_warnings INTERFACE)
target_compile_options(wingbound_warnings INTERFACE -Wall -Wextra)
if(WINGBOUND_WARNINGS_AS_ERRORS)
  target_compile_options(wingbound_warnings INTERFACE -Werror)
endif()
if(EMSCRIPTEN)
  # libc++ 14 has coroutines only under <experimental/coroutine>; the bridge header picks it up.
  target_compile_options(wingbound_warnings INTERFACE -Wno-deprecated-experimental-coroutine)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(wingbound_warnings INTERFACE -fcoroutines)
endif()
