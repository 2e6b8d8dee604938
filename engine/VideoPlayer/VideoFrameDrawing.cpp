#include "VideoPlayer/VideoFrameDrawing.h"

#include <GL/gl.h>

#include "Theora/TheoraVideoClip.h"
#include "Theora/TheoraVideoFrame.h"

void uploadNextVideoFrame(TheoraVideoClip* clip, unsigned int texture) {
  glBindTexture(GL_TEXTURE_2D, texture);
  if (!clip) return;
  TheoraVideoFrame* frame = clip->getNextFrame();
  if (!frame) return;
  // Rows of 3-byte pixels are not 4-byte aligned unless the width happens to be.
  GLint alignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (frame->getStride() != clip->getWidth()) glPixelStorei(GL_UNPACK_ROW_LENGTH, frame->getStride());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, clip->getWidth(), frame->getHeight(), GL_RGB, GL_UNSIGNED_BYTE,
                  frame->getBuffer());
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
  clip->popFrame();
}

void drawVideoQuad(float x, float y, float width, float height, float u, float v) {
  glPushMatrix();
  glBegin(GL_TRIANGLE_STRIP);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glTexCoord2f(u, 0.0f);
  glVertex2f(x + width, y);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(x, y);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glTexCoord2f(u, v);
  glVertex2f(x + width, y + height);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glTexCoord2f(0.0f, v);
  glVertex2f(x, y + height);
  glEnd();
  glPopMatrix();
}
