/*
 * Builds one parallel action with an incrementator for each alpha byte and steps it from update
 * until it is replaced or destroyed.
 */
#include "Widgets/EntryFade.h"

#include "Actions/TinyParalelAction.h"
#include "Actions/TinyRelIncrementator.h"

namespace kge {

EntryFade::~EntryFade() { delete action_; }

void EntryFade::start(ActionListener* listener, std::initializer_list<FadedAlpha> alphas) {
  delete action_;
  TinyParalelAction* group = new TinyParalelAction();
  for (const FadedAlpha& faded : alphas) {
    *faded.alpha = 0;
    // The incrementator keeps working on the caller's byte, which must outlive the fade.
    group->addAction(new TinyRelIncrementator<unsigned char>(TinyDuration(duration_), faded.alpha, faded.delta,
                                                             linearEasing, 1.0f));
  }
  action_ = group;
  action_->start(listener, 0);
}

void EntryFade::update(int dt) {
  if (action_) action_->update(dt);
}

}  // namespace kge
