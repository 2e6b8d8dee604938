#ifndef KRV_ADVENTURE_ELEMENTS_COLLECTED_ITEM_EFFECT_LISTENER_H
#define KRV_ADVENTURE_ELEMENTS_COLLECTED_ITEM_EFFECT_LISTENER_H

// Whoever waits for the fade of a found item: the find list counts the item only at its end.
class CollectedItemEffectListener {
 public:
  virtual ~CollectedItemEffectListener() = default;
  // From HOCollectedItemEffect::start, at once.
  virtual void onItemEffectStarted(const int& itemId) = 0;
  // From the effect when its fade has ended, just before it leaves the screen.
  virtual void onItemEffectFinished(const int& itemId) = 0;
};

#endif
