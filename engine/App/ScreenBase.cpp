#include "ScreenBase.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "ApplicationConfig.h"
#include "EmptyTransition.h"
#include "GameApp.h"
#include "Graphics.h"
#include "Log.h"
#include "MouseListeningWidget.h"
#include "Rect.h"
#include "ResourceManager.h"
#include "Transition.h"
#include "Widgets/Widget.h"
#include "Widgets/WidgetManager.h"

ScreenBase::ScreenBase(const std::string& name) : name_(name) {
  widgetManager_ = new WidgetManager(this);
  resourceManager_ = new ResourceManager();
  enterTransition_ = new EmptyTransition();
  leaveTransition_ = new EmptyTransition();
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  offsetX_ = config->getOffsetX();
  offsetY_ = config->getOffsetY();
}

ScreenBase::~ScreenBase() {
  // widgets_ still holds every removed widget, so each is deleted exactly once here.
  for (Widget* widget : widgets_) {
    widgetManager_->removeWidget(widget);
    delete widget;
  }
  widgets_.clear();
  removedWidgets_.clear();
  fullScreenWidget_ = nullptr;
  delete widgetManager_;
  widgetManager_ = nullptr;
  delete resourceManager_;
  resourceManager_ = nullptr;
  delete enterTransition_;
  enterTransition_ = nullptr;
  delete leaveTransition_;
  leaveTransition_ = nullptr;
  std::cout << "MEMORY TRACE class name: ScreenBase" << std::endl;
  dumpMemoryLeaks();
}

void ScreenBase::onKeyEvent(KeyEvent* event) {
  if (widgetManager_) widgetManager_->onKeyEvent(event);
}

void ScreenBase::onMouseEvent(MouseEvent* event) {
  if (widgetManager_) widgetManager_->onMouseEvent(event);
}

void ScreenBase::show(GameApp* app) {
  loadResources();
  app->pushScreenNow(this);
}

void ScreenBase::onEnter(GameApp* app) {
  if (texturesReleased_ && resourceManager_) resourceManager_->reloadResources(ResourceManager::TEXTURES);
  texturesReleased_ = false;
  // A screen shown again (a reused logo clip) keeps one full-screen widget, not one per entry.
  if (fullScreenWidget_) removeWidget(fullScreenWidget_);
  fullScreenWidget_ = new MouseListeningWidget(this);
  Rect bounds(0, 0, app->getWidth(), app->getHeight());
  fullScreenWidget_->setBounds(bounds);
  addWidget(fullScreenWidget_);
  init();
  active_ = true;
  phase_ = PHASE_ENTERING;
  if (enterTransition_) enterTransition_->start(this, kEnterTransitionId);
}

void ScreenBase::onPopped(GameApp* app) {
  active_ = false;
  // The screen may be popping itself from inside its widget manager's dispatch or its
  // own update: the application deletes it once the frame is over. The next screen is
  // mostly loaded before that, so the pictures go now: two scenes' worth at once would
  // be the game's highest memory.
  if (resourceManager_) resourceManager_->releaseResources(ResourceManager::TEXTURES);
  texturesReleased_ = true;
  app->deleteLater(this);
}

void ScreenBase::onCovered(GameApp* app) {
  (void)app;
  active_ = false;
}

void ScreenBase::onUncovered(GameApp* app) {
  (void)app;
  active_ = true;
}

void ScreenBase::render(Graphics* graphics) {
  graphics->loadIdentity();
  graphics->pushMatrix();
  graphics->translate(static_cast<float>(offsetX_), static_cast<float>(offsetY_));
  Transition* transition = phase_ == PHASE_ENTERING  ? enterTransition_
                           : phase_ == PHASE_LEAVING ? leaveTransition_
                                                     : nullptr;
  if (transition) transition->preRender(graphics);
  renderUnderWidgets(graphics);
  widgetManager_->render(graphics, this);
  renderOverWidgets(graphics);
  if (transition) transition->postRender(graphics);
  graphics->popMatrix();
}

void ScreenBase::update(int dt) {
  widgetManager_->update(dt, this);
  flushRemovedWidgets();
  onUpdate(dt);
  switch (phase_) {
    case PHASE_ENTERING:
      if (!enterTransition_ || !enterTransition_->isRunning()) {
        phase_ = PHASE_DONE;
        finishEnter();
      } else {
        enterTransition_->update(dt);
      }
      break;
    case PHASE_LEAVING:
      if (!leaveTransition_ || !leaveTransition_->isRunning()) {
        phase_ = PHASE_DONE;
        // May pop the screen; nothing may touch it afterwards in this call.
        onLeaveFinished(leaveCode_);
        return;
      }
      leaveTransition_->update(dt);
      break;
    default:
      break;
  }
}

void ScreenBase::releaseGLResources() { resourceManager_->releaseResources(3); }

void ScreenBase::reloadGLResources() { resourceManager_->reloadResources(3); }

void ScreenBase::onTransitionFinished(int id) {
  if (id != kEnterTransitionId) return;
  phase_ = PHASE_DONE;
  finishEnter();
}

void ScreenBase::finishEnter() {
  widgetManager_->setInputEnabled(true);
  onEnterFinished();
}

void ScreenBase::addWidget(Widget* widget) {
  if (!widget) return;
  // Added again before the flush: keep it instead of deleting it.
  removedWidgets_.remove(widget);
  if (std::find(widgets_.begin(), widgets_.end(), widget) == widgets_.end()) widgets_.push_back(widget);
  widgetManager_->addWidget(widget);
}

void ScreenBase::removeWidget(Widget* widget) {
  if (!widget) return;
  widgetManager_->setListModified(true);
  widgetManager_->removeWidget(widget);
  widgetManager_->setCurrentWidget(nullptr);
  // Removed twice before the next update: it must still be deleted only once.
  if (std::find(removedWidgets_.begin(), removedWidgets_.end(), widget) == removedWidgets_.end()) {
    removedWidgets_.push_back(widget);
  }
}

void ScreenBase::flushRemovedWidgets() {
  while (!removedWidgets_.empty()) {
    Widget* widget = removedWidgets_.front();
    removedWidgets_.pop_front();
    if (widgetManager_->getCurrentWidget() == widget) widgetManager_->setCurrentWidget(nullptr);
    if (widget == fullScreenWidget_) fullScreenWidget_ = nullptr;
    auto it = std::find(widgets_.begin(), widgets_.end(), widget);
    // Only widgets the screen owns are deleted.
    if (it == widgets_.end()) continue;
    widgets_.erase(it);
    delete widget;
  }
}

void ScreenBase::leave(int code, bool disableInput) {
  phase_ = PHASE_LEAVING;
  if (disableInput) widgetManager_->setInputEnabled(false);
  if (leaveTransition_) leaveTransition_->start(this, kLeaveTransitionId);
  leaveCode_ = code;
}

void ScreenBase::setEnterTransition(Transition* transition) {
  if (transition == enterTransition_) return;
  delete enterTransition_;
  enterTransition_ = transition;
}

void ScreenBase::setLeaveTransition(Transition* transition) {
  if (transition == leaveTransition_) return;
  delete leaveTransition_;
  leaveTransition_ = transition;
}
