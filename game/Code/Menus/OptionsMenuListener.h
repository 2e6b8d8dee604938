#ifndef KRV_MENUS_OPTIONS_MENU_LISTENER_H
#define KRV_MENUS_OPTIONS_MENU_LISTENER_H

// The scene that opened the options in game.
class OptionsMenuListener {
 public:
  virtual ~OptionsMenuListener() = default;
  // Quit to the main menu was chosen; the options pop themselves right after this call,
  // so the scene starts its own leave here.
  virtual void onQuitToMainMenu() = 0;
};

#endif
