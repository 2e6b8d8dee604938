#ifndef KGE_VIDEO_PLAYER_VIDEO_FRAME_DRAWING_H
#define KGE_VIDEO_PLAYER_VIDEO_FRAME_DRAWING_H

class TheoraVideoClip;

// What every screen that shows a video does each frame, kept in one place.

// Binds the texture; when the kit has a frame due, copies its RGB pixels into the
// texture's top-left corner and hands the frame back.
void uploadNextVideoFrame(TheoraVideoClip* clip, unsigned int texture);

// One triangle strip in opaque white over (x, y, width, height), texture coordinates from
// (0, 0) to (u, v); the texture must be bound and texturing on.
void drawVideoQuad(float x, float y, float width, float height, float u, float v);

#endif
