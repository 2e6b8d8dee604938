#include <gtest/gtest.h>

#include "AssertCapture.h"
#include "System/WindowServices.h"
#include "System/WindowServicesListener.h"
#include "System/WindowServicesX11.h"

namespace {

class CountingListener : public WindowServicesListener {
 public:
  void onMaximizeRequested() override { ++requests; }
  int requests = 0;
};

class FakeWindowServices : public WindowServices {
 public:
  void loadKeyboardHook() override {}
  void setEnableKeyboardHook(int) override {}
  void uninstallKeyboardHook() override {}
  void enableMaximizeBox() override {}
  void disableMaximizeBox() override {}
  bool isMainWindowMinimized() override { return false; }
  void restoreMainWindow() override {}
  int lookUps = 0;
  bool windowFound = false;

 protected:
  bool findMainWindow() override {
    ++lookUps;
    return windowFound;
  }
};

TEST(WindowServices, maximiseRequests) {
  const struct {
    int code;
    unsigned int message;
    uintptr_t wParam;
    bool request;
  } cases[] = {
      {0, 0x112, 0xF030, true},   // system command maximise
      {0, 0x112, 0xF032, true},   // the low four bits are not looked at
      {0, 0x112, 0xF03F, true},
      {0, 0x112, 0xF040, false},  // another command
      {0, 0x112, 0xF120, false},  // restore
      {0, 0x1EF, 4, true},        // window menu item 4 released
      {0, 0x1EF, 3, false},
      {0, 0x1EF, 0xF030, false},
      {-1, 0x112, 0xF030, false},  // negative codes pass untested
      {0, 0x0FF, 0xF030, false},   // below 0x100 too
      {0, 0x100, 4, false},
      {5, 0x112, 0xF030, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowServices::isMaximizeRequest(c.code, c.message, c.wParam), c.request)
        << c.code << " " << std::hex << c.message << " " << c.wParam;
  }
}

TEST(WindowServices, aRequestLooksTheWindowUpAndTellsTheListenerEvenWithoutAWindow) {
  FakeWindowServices services;
  CountingListener listener;
  services.onWindowMessage(0, 0x112, 0xF030);
  EXPECT_EQ(listener.requests, 0) << "no hook installed yet";

  services.installWindowHook(&listener);
  services.onWindowMessage(0, 0x112, 0xF120);
  EXPECT_EQ(listener.requests, 0);
  EXPECT_EQ(services.lookUps, 0);
  services.onWindowMessage(0, 0x112, 0xF030);
  services.onWindowMessage(0, 0x1EF, 4);
  EXPECT_EQ(listener.requests, 2);
  EXPECT_EQ(services.lookUps, 2);
}

TEST(WindowServicesX11, withoutAWindowTheMaximiseBoxIsReportedAndLeftAlone) {
  WindowServicesX11 services("/nonexistent/libkrvinput.so");
  AssertCapture reports;
  services.enableMaximizeBox();
  services.disableMaximizeBox();
  EXPECT_EQ(reports.count(), 2);
  EXPECT_TRUE(reports.contains("ERROR: Can't get main window's handle!! Is windows created and visible?"));
  EXPECT_FALSE(services.isMainWindowMinimized());
  services.restoreMainWindow();
  EXPECT_EQ(reports.count(), 2);
}

TEST(WindowServicesX11, withoutTheLibraryEveryHookCallIsSkipped) {
  WindowServicesX11 services("/nonexistent/libkrvinput.so");
  AssertCapture reports;
  services.loadKeyboardHook();
  EXPECT_EQ(reports.count(), 4);
  services.setEnableKeyboardHook(1);
  services.setEnableKeyboardHook(0);
  services.uninstallKeyboardHook();
  EXPECT_EQ(reports.count(), 4);
  EXPECT_FALSE(services.getKeyboardHook().hasEnableEntry());
}

}  // namespace
