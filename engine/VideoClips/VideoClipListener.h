#ifndef KGE_VIDEO_CLIPS_VIDEO_CLIP_LISTENER_H
#define KGE_VIDEO_CLIPS_VIDEO_CLIP_LISTENER_H

namespace kge {

// Told what happens to a logo clip. The event numbers are fixed.
class VideoClipListener {
 public:
  enum ClipEvent {
    CLIP_LOADED = 0,   // by the sequence, right after the clip's load
    CLIP_STARTED = 1,  // by the sequence, right after the clip's start
    CLIP_ENDED = 2,    // by the clip: it has ended by itself
    CLIP_SKIPPED = 5   // by the clip: a mouse press skipped it (it has stopped itself)
  };

  virtual ~VideoClipListener() = default;
  // The clip with this id reached the event; other numbers are to be ignored.
  virtual void onClipEvent(int clipId, int event) = 0;
};

}  // namespace kge

#endif
