#pragma once

#include <cstdio>
#include <cstdlib>

// Programming errors stop a debug build at once with the place and the broken condition. Errors a player
// or a content author can cause get a proper message instead, never an assertion.
#ifdef NDEBUG
// sizeof keeps the names in the condition used without evaluating it, so release builds stay warning-free.
#define WB_ASSERT(condition, message) ((void)sizeof(condition))
#else
#define WB_ASSERT(condition, message)                                                                        \
    ((condition) ? (void)0                                                                                   \
                 : (std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", __FILE__, __LINE__,           \
                                 #condition, message),                                                       \
                    std::abort()))
#endif
