#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Font.h"
#include "GLTestWindow.h"
#include "ResourceManager.h"
#include "System/ResourceLists.h"
#include "Texture.h"

namespace {

const ResourceList* findList(const std::string& name) {
  for (const ResourceList* list : allResourceLists()) {
    if (name == list->name) return list;
  }
  return nullptr;
}

// Where the high twin of a normal file lives.
std::string highFile(const std::string& file) {
  if (file == "Content/Images/Menus/BtnN.png") return "Content/Images/Menus/BtnHighN.png";
  if (file == "Content/Images/Menus/BtnO.png") return "Content/Images/Menus/BtnHighO.png";
  const size_t slash = file.rfind('/');
  return file.substr(0, slash) + "_HIGH" + file.substr(slash);
}

}  // namespace

TEST(ResourceListTables, eighteenListsWithSeventySixHandles) {
  const std::vector<const ResourceList*>& lists = allResourceLists();
  EXPECT_EQ(lists.size(), 18u);
  std::map<std::string, const void*> handleOf;
  for (const ResourceList* list : lists) {
    ASSERT_GT(list->count, 0u) << list->name;
    for (size_t i = 0; i < list->count; ++i) {
      const ResourceEntry& entry = list->entries[i];
      const void* handle = entry.kind == ResourceEntry::TEXTURE ? static_cast<const void*>(entry.texture)
                                                                 : static_cast<const void*>(entry.font);
      ASSERT_NE(handle, nullptr) << entry.id;
      EXPECT_TRUE(entry.kind == ResourceEntry::TEXTURE ? entry.font == nullptr : entry.texture == nullptr);
      auto known = handleOf.emplace(entry.id, handle);
      EXPECT_EQ(known.first->second, handle) << entry.id << " must write one handle in every list";
    }
  }
  EXPECT_EQ(handleOf.size(), 76u);
  std::set<const void*> distinct;
  for (const auto& named : handleOf) distinct.insert(named.second);
  EXPECT_EQ(distinct.size(), 76u) << "one handle per id";
}

TEST(ResourceListTables, idsCarryTheirListsPrefix) {
  const std::map<std::string, std::vector<std::string>> prefixes = {
      {"registerMainMenuResources", {"MAIN_"}},
      {"registerPlayerProfilesResources", {"PROF_"}},
      {"registerNameEntryResources", {"NAMEENTRY_"}},
      {"registerWorldLocationResources", {"WORLD_"}},
      {"registerHiddenObjectResources", {"HO_"}},
      {"registerGameGuiResources", {"GAME_GUI_"}},
      {"registerInventoryResources", {"INVENTORY_"}},
      {"registerJournalResources", {"JOURNAL_"}},
      {"registerMiniGameResources", {"MG_BASE_"}},
      {"registerGlobalResources", {"FONT_", "GLOBAL_"}},
  };
  for (const auto& expected : prefixes) {
    for (const std::string& name : {expected.first, expected.first + "High"}) {
      const ResourceList* list = findList(name);
      if (list == nullptr) continue;  // main menu and mini-game base have no twin
      for (size_t i = 0; i < list->count; ++i) {
        const std::string id = list->entries[i].id;
        bool prefixed = false;
        for (const std::string& prefix : expected.second) prefixed |= id.compare(0, prefix.size(), prefix) == 0;
        EXPECT_TRUE(prefixed) << name << ": " << id;
        EXPECT_EQ(list->entries[i].kind == ResourceEntry::FONT, id.compare(0, 5, "FONT_") == 0) << id;
      }
    }
  }
  EXPECT_EQ(findList("registerMainMenuResourcesHigh"), nullptr);
  EXPECT_EQ(findList("registerMiniGameResourcesHigh"), nullptr);
}

TEST(ResourceListTables, highTwinsFollowTheHighPathRule) {
  int pairs = 0;
  for (const ResourceList* list : allResourceLists()) {
    const ResourceList* high = findList(std::string(list->name) + "High");
    if (high == nullptr) continue;
    ++pairs;
    size_t h = 0;
    for (size_t i = 0; i < list->count; ++i) {
      const ResourceEntry& normal = list->entries[i];
      if (std::string(normal.id) == "FONT_PH_ARIAL16_O") continue;  // normal list only
      ASSERT_LT(h, high->count) << high->name;
      const ResourceEntry& twin = high->entries[h++];
      EXPECT_STREQ(twin.id, normal.id) << high->name << " keeps the order";
      EXPECT_EQ(twin.kind, normal.kind) << normal.id;
      EXPECT_EQ(twin.file, highFile(normal.file)) << normal.id;
    }
    EXPECT_EQ(h, high->count) << high->name;
  }
  EXPECT_EQ(pairs, 8);
  EXPECT_EQ(findList("registerGlobalResources")->count, 17u);
  EXPECT_EQ(findList("registerGlobalResourcesHigh")->count, 16u);
}

TEST(ResourceListTables, onlyTheExactWordHighChoosesTheHighLists) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"high", true}, {"High", false}, {"HIGH", false}, {"default", false}, {"", false}, {"high ", false}};
  for (const auto& c : cases) EXPECT_EQ(isHighVariant(c.first), c.second) << "'" << c.first << "'";
}

class ResourceListsGL : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)"; }
};

TEST_F(ResourceListsGL, aListFillsItsHandlesAndTheManager) {
  std::unique_ptr<ResourceManager> resources(new ResourceManager());
  registerWorldLocationResources(resources.get());
  EXPECT_EQ(resources->getTextureCount(), 8);
  ASSERT_NE(g_WORLD_SPARKLE_3, nullptr);
  EXPECT_EQ(g_WORLD_SPARKLE_3, resources->getTexture("WORLD_SPARKLE_3"));
  EXPECT_EQ(g_WORLD_BG_MESSAGE_WINDOW, resources->getTexture("WORLD_BG_MESSAGE_WINDOW"));
  EXPECT_EQ(getSparkleTexture(resources.get(), 3), g_WORLD_SPARKLE_3);
  EXPECT_EQ(getSparkleTexture(resources.get(), 5), nullptr);
  EXPECT_EQ(getSparkleTexture(nullptr, 1), nullptr);
  resources.reset();
  EXPECT_EQ(g_WORLD_SPARKLE_3, nullptr) << "the manager went, so did the handle";
  EXPECT_EQ(g_WORLD_BG_MESSAGE_WINDOW, nullptr);
}

TEST_F(ResourceListsGL, handlesFollowTheNewestScreenAndSurviveTheOlderOnesEnd) {
  std::unique_ptr<ResourceManager> first(new ResourceManager());
  std::unique_ptr<ResourceManager> second(new ResourceManager());
  registerHiddenObjectResources(first.get());
  registerHiddenObjectResources(second.get());
  Texture* newest = second->getTexture("HO_ITEM_PICKUP");
  EXPECT_NE(first->getTexture("HO_ITEM_PICKUP"), newest);
  EXPECT_EQ(g_HO_ITEM_PICKUP, newest);
  first.reset();  // the old screen is deleted after the new one loaded its list
  EXPECT_EQ(g_HO_ITEM_PICKUP, newest);
  second.reset();
  EXPECT_EQ(g_HO_ITEM_PICKUP, nullptr);
}

TEST_F(ResourceListsGL, registeringTwiceIntoOneManagerKeepsOneObjectPerId) {
  ResourceManager resources;
  registerJournalResources(&resources);
  Texture* before = resources.getTexture("JOURNAL_BG");
  const int index = resources.getTextureIndex("JOURNAL_BG");
  registerJournalResources(&resources);
  EXPECT_EQ(resources.getTextureCount(), 11);
  EXPECT_EQ(resources.getTextureIndex("JOURNAL_BG"), index);
  EXPECT_NE(resources.getTexture("JOURNAL_BG"), before);
  EXPECT_EQ(g_JOURNAL_BG, resources.getTexture("JOURNAL_BG"));
}

TEST_F(ResourceListsGL, oneFileListedUnderFiveIdsIsFiveObjects) {
  ResourceManager screen;
  ResourceManager application;
  registerMainMenuResources(&screen);
  registerPlayerProfilesResources(&screen);
  registerNameEntryResources(&screen);
  registerMiniGameResources(&screen);
  registerGlobalResources(&application);
  const std::set<Texture*> objects = {g_MAIN_BTN_N, g_PROF_BTN_N, g_NAMEENTRY_BTN_N, g_MG_BASE_BTN_SKIP_N,
                                      g_GLOBAL_BTN_N};
  EXPECT_EQ(objects.size(), 5u);
  EXPECT_EQ(objects.count(nullptr), 0u);
}

TEST_F(ResourceListsGL, globalListsAndTheDefaultFont) {
  {
    ResourceManager application;
    registerGlobalResources(&application);
    EXPECT_NE(application.getFont("FONT_PH_ARIAL16_O"), nullptr);
    EXPECT_EQ(g_FONT_PH_ARIAL16_O, application.getFont("FONT_PH_ARIAL16_O"));
    EXPECT_EQ(g_defaultFont, g_FONT_CENT_SCHOOL);
    EXPECT_NE(g_defaultFont, nullptr);
  }
  EXPECT_EQ(g_defaultFont, nullptr);
  EXPECT_EQ(g_FONT_PH_ARIAL16_O, nullptr);

  ResourceManager high;
  registerGlobalResourcesHigh(&high);
  EXPECT_EQ(high.getFont("FONT_PH_ARIAL16_O"), nullptr);
  EXPECT_EQ(g_FONT_PH_ARIAL16_O, nullptr);
  EXPECT_EQ(g_FONT_HALVANE_30, high.getFont("FONT_HALVANE_30"));
  EXPECT_EQ(g_GLOBAL_NAV_LEFT, high.getTexture("GLOBAL_NAV_LEFT"));
  EXPECT_EQ(g_defaultFont, g_FONT_CENT_SCHOOL);
}
