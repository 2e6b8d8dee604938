#ifndef KGE_WIDGETS_ENTRY_FADE_H
#define KGE_WIDGETS_ENTRY_FADE_H

#include <initializer_list>

class TinyAction;

namespace kge {

class ActionListener;

// An alpha byte that the entry fade raises from 0 by delta.
struct FadedAlpha {
  unsigned char* alpha;
  unsigned char delta;
};

// The fade-in a textured control (Button, CheckBox, Slider) runs when it is attached: its
// alpha bytes rise linearly from 0 by their deltas over the duration, all in parallel.
class EntryFade {
 public:
  EntryFade() = default;
  ~EntryFade();
  EntryFade(const EntryFade&) = delete;
  EntryFade& operator=(const EntryFade&) = delete;

  // Replaces a running fade: every alpha is set to 0 and the fade starts with listener and
  // id 0. Starting from 0 every time keeps a control attached again, or made opaque by
  // disabling it before it was attached, from wrapping its alpha byte.
  void start(ActionListener* listener, std::initializer_list<FadedAlpha> alphas);
  // From the control's update, with the frame time.
  void update(int dt);

  void setDuration(int ms) { duration_ = ms; }
  int getDuration() const { return duration_; }

 private:
  int duration_ = 500;
  TinyAction* action_ = nullptr;  // owned
};

}  // namespace kge

#endif
