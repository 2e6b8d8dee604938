/*
 * onEnter() runs inside the constructor, so pass a fully built application.
 */
#include "EmptyScreen.h"

EmptyScreen::EmptyScreen(GameApp* app) : ScreenBase("EmptyScreen") { onEnter(app); }
