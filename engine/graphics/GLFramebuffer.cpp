/*
 * Builds an off-screen render target in the current GL context: a colour texture and a stencil
 * renderbuffer attached to one framebuffer. The constructor tries the stencil formats in turn
 * until the driver reports the framebuffer complete, and the destructor deletes the three GL
 * names, so both need that context current.
 */
#include "engine/graphics/GLFramebuffer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace engine {

GLFramebuffer::GLFramebuffer(int width, int height) : _width(width), _height(height) {
  GLint previous = 0;
  // The caller's framebuffer binding is kept and put back at the end; the texture and renderbuffer
  // bindings are not.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D, _texture);
  // Without mipmaps, the default minifying filter would leave the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
  // Stencil alone is the standard; some drivers take it only packed with depth.
  for (const GLenum format :
       {static_cast<GLenum>(GL_STENCIL_INDEX8), static_cast<GLenum>(GL_DEPTH24_STENCIL8_OES)}) {
    // On the second pass, the buffer of the rejected format goes before its name is overwritten.
    if (_stencil) glDeleteRenderbuffers(1, &_stencil);
    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    if (format == GL_DEPTH24_STENCIL8_OES)
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    _complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (_complete) break;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

GLFramebuffer::~GLFramebuffer() {
  // GL ignores the name 0 in these deletes.
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteRenderbuffers(1, &_stencil);
  glDeleteTextures(1, &_texture);
}

}  // namespace engine
