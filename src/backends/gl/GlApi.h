#pragma once

// The one place that includes OpenGL. The renderer is written against the calls that OpenGL 3.3 core and
// OpenGL ES 3.0 (WebGL2) share, so the same code serves the desktop, the browser and an ES context.
#if defined(__EMSCRIPTEN__) || defined(WINGBOUND_GLES)
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
