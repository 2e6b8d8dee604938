#ifndef KRV_SYSTEM_AMBIENT_SOUND_CONTAINER_H
#define KRV_SYSTEM_AMBIENT_SOUND_CONTAINER_H

#include <functional>
#include <string>
#include <vector>

#include "Widgets/Widget.h"

class AmbientSound;
class Sound;

// The ambient sounds of one world location: an invisible widget (empty bounds: no input,
// nothing drawn) that the scene adds to itself, which advances the sounds' repeat timers
// with the scene's frame time.
class AmbientSoundContainer : public Widget {
 public:
  static const char* const kSoundFile;

  // Makes the sound of a file (MixSound in the game; tests pass fakes).
  using SoundFactory = std::function<Sound*(const std::string& path)>;

  explicit AmbientSoundContainer(SoundFactory factory = SoundFactory());
  ~AmbientSoundContainer() override;

  // Appends the sounds of every AmbientSounds element of the location, in file order; a
  // file that cannot be read, or has another root, adds nothing.
  void loadFromXml(int locationId, const std::string& fileName = kSoundFile);
  void update(int dt, ScreenBase* owner) override;
  // Halts every sound that plays and stops its timer; the sounds stay.
  void stopAll();

  const std::vector<AmbientSound*>& getSounds() const { return sounds_; }

  // Set by the scene once it has loaded the sounds.
  bool loaded_ = false;

 private:
  std::vector<AmbientSound*> sounds_;  // owned
  SoundFactory factory_;
};

#endif
