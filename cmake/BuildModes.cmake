# Flags that apply to every target of one build, third-party code included, because mixing them would
# break the build (exceptions, sanitizers) rather than just make it noisier.

option(WINGBOUND_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(WINGBOUND_SANITIZE)
  if(EMSCRIPTEN)
    message(FATAL_ERROR "WINGBOUND_SANITIZE is for the native builds")
  endif()
  # Undefined behaviour stops the run, so a test that triggers it fails instead of printing and passing.
  set(wingbound_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined
                               -fno-omit-frame-pointer)
  add_compile_options(${wingbound_sanitize_flags} -g)
  add_link_options(${wingbound_sanitize_flags})
endif()

if(EMSCRIPTEN)
  # Without -fexceptions emscripten compiles throw as abort, and a content parse error could not be caught.
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
endif()

# The native and the web builds must compute the same floats, bit for bit (the determinism test pins the
# end state of whole runs in both suites). No fusing of a multiply and an add into one rounding, which
# g++ does wherever the target has FMA (-march=native, aarch64) and clang does by default within an
# expression.
add_compile_options(-ffp-contract=off)
