/*
 * Passes the two effect callbacks on to onEffectStarted and onEffectFinished, which do nothing by
 * default.
 */
#ifndef KRV_ADVENTURE_ELEMENTS_COLLECTING_ITEM_GOAL_RENDERER_H
#define KRV_ADVENTURE_ELEMENTS_COLLECTING_ITEM_GOAL_RENDERER_H

#include "Adventure/Elements/CollectedItemEffectListener.h"

// A find list as the collected-item effect and the puzzle see it.
class CollectingItemGoalRenderer : public CollectedItemEffectListener {
 public:
  ~CollectingItemGoalRenderer() override = default;
  // A derived list reacts by overriding the onEffect methods; overriding this one instead would
  // cut off the forwarding.
  void onItemEffectStarted(const int& itemId) override { onEffectStarted(itemId); }
  void onItemEffectFinished(const int& itemId) override { onEffectFinished(itemId); }
  virtual void onEffectStarted(const int& itemId) { (void)itemId; }
  virtual void onEffectFinished(const int& itemId) { (void)itemId; }
};

#endif
