#ifndef KRV_WIDGETS_VIDEO_POP_UP_LISTENER_H
#define KRV_WIDGETS_VIDEO_POP_UP_LISTENER_H

// Told when a video pop-up has gone, so the scene can open the journal or pulse its button.
class VideoPopUpListener {
 public:
  virtual ~VideoPopUpListener() = default;
  virtual void onVideoPopUpClosed(int videoId) = 0;
};

#endif
