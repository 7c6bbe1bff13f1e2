#pragma once
// The OpenGL entry points the desktop backend calls (OpenGL 3.3 core through
// the system's GL library).
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
