#ifndef KGE_ANIMATION_ANIMATION_2D_H
#define KGE_ANIMATION_ANIMATION_2D_H

#include <string>
#include <vector>

#include "Actions/ActionListener.h"
#include "Widgets/Widget.h"

class AnimationElement2D;
class AnimationListener;
class AnimationPlayer;
class TiXmlElement;
class TinyAction;

// One loaded key-frame animation, shown as a (disabled) widget of a screen. Each element
// with key frames gets one root action per play; the end of the last root is the end of
// the animation.
class Animation2D : public Widget, public kge::ActionListener {
 public:
  Animation2D(int animationId, AnimationPlayer* player, AnimationListener* listener);
  ~Animation2D() override;

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  virtual void onEvent(int value) { (void)value; }
  virtual void onElementEvent(int value) { (void)value; }
  void actionFinished(int actionId) override;

  // Reads the Scene document; false when the root is not a Scene.
  bool loadFromXml(const std::string& fileName);
  void loadObject(TiXmlElement* object);
  void loadTextures(const std::string& folder);
  void sortElementsByZ();

  // Builds the trees when not playing, then starts every root that is not running.
  void startPlaying(int layer);
  // Stops and deletes the trees; the elements return to their first key frame.
  void stopPlaying();
  // Draws the elements at the widget's own position (for owners that draw it themselves).
  void renderAtPosition(Graphics* graphics);

  bool isPlaying() const { return playing_; }
  bool isAdded() const { return added_; }
  void setAdded(bool added) { added_ = added; }
  bool isPaused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  bool isLooping() const { return loop_; }
  int getLength() const { return length_; }
  int getAnimationId() const { return animationId_; }
  int getLayer() const { return layer_; }
  const std::string& getFileName() const { return fileName_; }
  void setFileName(const std::string& fileName) { fileName_ = fileName; }
  const std::string& getSceneName() const { return sceneName_; }
  const std::vector<AnimationElement2D*>& getElements() const { return elements_; }
  const std::vector<TinyAction*>& getActions() const { return actions_; }
  AnimationPlayer* getPlayer() const { return player_; }
  // Deletes the animation, or, when called from inside its own update or start (an end
  // callback), as soon as that call is over.
  void destroy();
  // The player is going away: no more calls into it, no more drawing.
  void detachFromPlayer();

 private:
  void renderElements(Graphics* graphics, float ox, float oy);
  void deleteActions();
  // Ends a busy call; true when the animation was destroyed (nothing may touch it then).
  bool leaveBusy();

  std::vector<AnimationElement2D*> elements_;  // owned, in drawing order
  bool playing_ = false;
  std::vector<TinyAction*> actions_;  // owned; index = action id
  int length_ = 0;
  bool loop_ = false;
  std::string fileName_ = "not loaded";
  std::string sceneName_ = "anim noname";
  AnimationPlayer* player_;  // not owned
  int layer_ = 0;
  int animationId_;
  AnimationListener* listener_;  // the player; not owned
  bool paused_ = false;
  bool added_ = false;
  // Bumped whenever the trees are replaced, so an update walk notices a stop from a callback.
  unsigned actionsGeneration_ = 0;
  int busy_ = 0;                 // nesting of update / startPlaying calls
  bool destroyWhenIdle_ = false;  // destroy() came while busy
};

#endif
