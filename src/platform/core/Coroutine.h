#pragma once

// g++ 12 ships <coroutine>; libc++ 14 (emscripten) only <experimental/coroutine>. The rest of the project
// includes this header and names the types through wb::coro.
#if __has_include(<coroutine>)
#include <coroutine>
namespace wb::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace wb::coro
#else
#include <experimental/coroutine>
namespace wb::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace wb::coro
#endif
