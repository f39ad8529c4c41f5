#pragma once

/// Makes an offscreen OpenGL ES context current for the rest of the process. Draw into a `Framebuffer`.
void RequireGlContext();
