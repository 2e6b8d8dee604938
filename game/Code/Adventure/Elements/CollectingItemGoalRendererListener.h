#ifndef KRV_ADVENTURE_ELEMENTS_COLLECTING_ITEM_GOAL_RENDERER_LISTENER_H
#define KRV_ADVENTURE_ELEMENTS_COLLECTING_ITEM_GOAL_RENDERER_LISTENER_H

class ActiveElement;

// Told by the find list; the hidden-object puzzle listens.
class CollectingItemGoalRendererListener {
 public:
  enum Event { EVENT_LIST_DONE = 0, EVENT_ITEM_COLLECTED = 1 };
  virtual ~CollectingItemGoalRendererListener() = default;
  // EVENT_ITEM_COLLECTED with the element once its effect has ended (the element may be
  // null for an id the scene lacks); EVENT_LIST_DONE with null when every entry is done and
  // no effect runs any more.
  virtual void onGoalRendererEvent(int event, ActiveElement* element) = 0;
};

#endif
