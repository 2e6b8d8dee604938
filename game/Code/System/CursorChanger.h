#ifndef KRV_SYSTEM_CURSOR_CHANGER_H
#define KRV_SYSTEM_CURSOR_CHANGER_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ActiveElement;
class CursorBackend;
struct SDL_Cursor;

// A 32 x 32 monochrome pointer as SDL_CreateCursor takes it: 4 bytes per row from the
// top, the leftmost pixel in each byte's most significant bit.
struct CursorBitmap {
  static constexpr int kSize = 32;
  static constexpr int kBytes = kSize * kSize / 8;
  uint8_t data[kBytes] = {};
  uint8_t mask[kBytes] = {};
};

// The mouse pointer: platform cursors made from "Content/Config/HardwareCursors.xml" (id -1
// blank, 0 the platform default unless the file defines 0), or in custom mode the
// configured cursor pictures. Made once by the application, which owns it.
class CursorChanger {
 public:
  static const char* const kCursorFile;

  // The SDL backend and kCursorFile.
  CursorChanger();
  // Takes ownership of the backend.
  CursorChanger(CursorBackend* backend, const std::string& cursorFile);
  // Frees every cursor it made (the platform's own default is left to the platform).
  virtual ~CursorChanger();
  CursorChanger(const CursorChanger&) = delete;
  CursorChanger& operator=(const CursorChanger&) = delete;

  // The running game's pointer, null before the game has made it.
  static CursorChanger* ofGame();
  // Switches the running game's pointer, when there is one.
  static void changeGameCursor(int id);

  // "X" black, "." white, anything else (a short row's missing pixels too) transparent;
  // characters past the 32nd and rows past the 32nd are ignored.
  static CursorBitmap buildBitmap(const std::vector<std::string>& rows);

  void loadFromXml(const std::string& path);
  SDL_Cursor* createCursor(const std::vector<std::string>& rows, int hotX, int hotY);
  // Shows the cursor of the id, else that of id 0; nothing when neither exists.
  void setCursor(int id);
  // Switches the pointer in the current mode; nothing while locked.
  void changeCursor(int id);
  // The pointer for the scene element under the mouse (an action area's cursor id, else
  // 0); null brings back the normal pointer. Nothing while locked.
  void setHoverCursor(ActiveElement* element);

  int getCurrentCursorId() const { return currentCursorId_; }
  const std::map<int, SDL_Cursor*>& getCursors() const { return cursors_; }

  // Reached directly by their users: the inventory bar locks the pointer while an item
  // hangs on it.
  int currentCursorId_ = 0;
  bool locked_ = false;

 private:
  // Frees what the table holds under the id, unless it is the platform default.
  void releaseCursor(int id);

  std::map<int, SDL_Cursor*> cursors_;  // owned, except platformDefault_
  CursorBackend* backend_;              // owned
  SDL_Cursor* platformDefault_ = nullptr;  // the platform's; never freed here
};

#endif
