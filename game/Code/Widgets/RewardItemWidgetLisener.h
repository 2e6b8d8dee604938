#ifndef KRV_WIDGETS_REWARD_ITEM_WIDGET_LISENER_H
#define KRV_WIDGETS_REWARD_ITEM_WIDGET_LISENER_H

// Told by a RewardItemWidget about the item it presents.
class RewardItemWidgetLisener {
 public:
  virtual ~RewardItemWidgetLisener() = default;
  // Once, when the panel joins its screen: the item now belongs to the player, even if the
  // scene is left before the panel closes.
  virtual void onRewardItemTaken(int itemId) { (void)itemId; }
  // Once, after the closing animation; the panel then leaves its screen.
  virtual void onRewardWidgetClosed(int itemId) = 0;
};

#endif
