#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include "AssertCapture.h"
#include "GLTestWindow.h"
#include "System/CursorChanger.h"

// The game's cursors on SDL itself, in a real window.

TEST(SDLCursors, theGamesPointersAreMadeShownAndFreedBySDL) {
  ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)";
  SDL_Cursor* platformDefault = SDL_GetCursor();
  ASSERT_NE(platformDefault, nullptr);
  AssertCapture reports;
  {
    CursorChanger changer;
    EXPECT_EQ(reports.count(), 0);
    ASSERT_EQ(changer.getCursors().size(), 7u);
    EXPECT_EQ(changer.getCursors().at(0), platformDefault);

    changer.changeCursor(3);
    EXPECT_EQ(SDL_GetCursor(), changer.getCursors().at(3));
    changer.changeCursor(8);
    EXPECT_EQ(SDL_GetCursor(), platformDefault) << "an id the file lacks shows the normal pointer";
    changer.setCursor(-1);
    EXPECT_EQ(SDL_GetCursor(), changer.getCursors().at(-1));
  }
  // Freeing the cursor on show hands SDL back its own default, which stays usable.
  EXPECT_EQ(SDL_GetCursor(), platformDefault);
  SDL_SetCursor(platformDefault);
}
