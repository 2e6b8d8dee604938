/*
 * Pins down the order in which ResourceManager releases, reloads, replaces and deletes what it
 * owns, and when its destroy hooks run. Fake textures, fonts and music append a line to one global
 * journal, and the tests compare that journal with the exact sequence expected. Many tests put the
 * manager in an inner block, so that its destructor has run before the journal is checked. The
 * fixture clears the journal and the audio flag first, because both are globals that outlive a
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssertCapture.h"
#include "Font.h"
#include "GameApp.h"
#include "Music.h"
#include "ResourceManager.h"
#include "Texture.h"
#include "FixedWidthFont.h"

namespace {

// Every fake writes what happens to it into one shared journal, so order across kinds shows.
std::vector<std::string> g_journal;

// Journals its own deletion, so a test can see when the manager destroys it without touching a
// dangling pointer.
class JournalTexture : public Texture {
 public:
  explicit JournalTexture(std::string name) : name_(std::move(name)) {}
  ~JournalTexture() override { g_journal.push_back("delete " + name_); }
  void loadDeferred() override {}
  void bind() override {}
  void reload() override { g_journal.push_back("reload " + name_); }
  void unload() override { g_journal.push_back("unload " + name_); }

 private:
  std::string name_;
};

// The caller gets a raw pointer and must hand it to a manager, which deletes it. The font writes
// into g_journal under the given name.
Font* journalFont(const std::string& name) {
  FixedWidthFont* font = new FixedWidthFont();
  font->keepJournal(&g_journal, name);
  return font;
}

// Only deletion is journalled, since release and reload write no line for music in these tests.
class JournalMusic : public Music {
 public:
  explicit JournalMusic(std::string name) : name_(std::move(name)) {}
  ~JournalMusic() override { g_journal.push_back("delete " + name_); }
  void play(int) override {}

 private:
  std::string name_;
};

class ResourceRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    // A manager that is local to a test body is destroyed after that test's last check and still
    // writes its deletions, so the journal can be non-empty here.
    g_journal.clear();
    g_audioClosed = false;
  }
  void TearDown() override { g_audioClosed = false; }
};

TEST_F(ResourceRegistry, displayModeCycleTakesTexturesInIndexOrderThenFontsInNameOrder) {
  ResourceManager resources;
  // Both pairs are added against alphabetical order. Textures must then appear as added (zebra,
  // apple), while fonts must appear sorted (Mono, Serif), so the two rules can't be confused.
  resources.addTexture("zebra", new JournalTexture("tex-zebra"));
  resources.addTexture("apple", new JournalTexture("tex-apple"));
  resources.addFont("Serif", journalFont("font-Serif"));
  resources.addFont("Mono", journalFont("font-Mono"));

  resources.releaseResources(ResourceManager::TEXTURES);
  EXPECT_EQ(g_journal, (std::vector<std::string>{"unload tex-zebra", "unload tex-apple"})) << "fonts untouched";
  g_journal.clear();
  // The textures were released just before and are unloaded again, so unload() has to cope with
  // being called twice in a row.
  resources.releaseResources(ResourceManager::ALL);
  resources.reloadResources(ResourceManager::ALL);
  EXPECT_EQ(g_journal, (std::vector<std::string>{"unload tex-zebra", "unload tex-apple", "release font-Mono",
                                                 "release font-Serif", "reload tex-zebra", "reload tex-apple",
                                                 "reload font-Mono", "reload font-Serif"}));
}

TEST_F(ResourceRegistry, replacingAFontOrMusicDeletesTheOldOneButNotTheSameObject) {
  ResourceManager resources;
  Font* kept = journalFont("font-2");
  resources.addFont("Title", journalFont("font-1"));
  resources.addFont("Title", kept);
  EXPECT_EQ(g_journal, (std::vector<std::string>{"delete font-1"}));
  // Adding the object already stored under that name must not delete it, or the registry would
  // keep a dangling pointer. The journal stays at the single earlier deletion.
  resources.addFont("Title", kept);
  EXPECT_EQ(resources.getFont("Title"), kept);
  EXPECT_EQ(g_journal.size(), 1u);

  JournalMusic* track = new JournalMusic("music-1");
  resources.addMusic("Theme", track);
  resources.addMusic("Theme", track);
  EXPECT_EQ(resources.getMusic("Theme"), track);
  EXPECT_EQ(resources.getMusic("theme"), nullptr) << "names are case-sensitive";
  EXPECT_EQ(g_journal.size(), 1u);
}

TEST_F(ResourceRegistry, destructionDeletesTexturesThenFontsThenMusic) {
  {
    ResourceManager resources;
    // Everything is added in the reverse of the expected deletion order: music first, textures
    // last. Within the music, "b-track" comes before "a-track" but is deleted after it, so names
    // decide there, while textures go by index.
    resources.addMusic("b-track", new JournalMusic("music-b"));
    resources.addMusic("a-track", new JournalMusic("music-a"));
    resources.addFont("Font", journalFont("font"));
    resources.addTexture("second", new JournalTexture("tex-0"));
    resources.addTexture("first", new JournalTexture("tex-1"));
  }
  EXPECT_EQ(g_journal, (std::vector<std::string>{"delete tex-0", "delete tex-1", "delete font", "delete music-a",
                                                 "delete music-b"}));
}

TEST_F(ResourceRegistry, musicOutlivesAClosedAudioDevice) {
  JournalMusic* track = new JournalMusic("music");
  {
    ResourceManager resources;
    resources.addMusic("Theme", track);
    // With this flag set, the manager's destructor leaves the music undeleted, so the test still
    // owns the track afterwards and frees it below.
    g_audioClosed = true;
  }
  EXPECT_TRUE(g_journal.empty());
  g_audioClosed = false;
  delete track;  // the process would simply end here
}

TEST_F(ResourceRegistry, aTextureWithoutImageReportsTheMissingImage) {
  JournalTexture texture("bare");
  // Collects reports while it is in scope, so it has to exist before getImage() is called.
  AssertCapture reports;
  EXPECT_EQ(texture.getImage(), nullptr);
  EXPECT_TRUE(reports.contains("NULL pointer access!!!"));
}

}  // namespace

TEST_F(ResourceRegistry, destroyHooksRunOnceBeforeAnythingIsDeletedAndReplaceByKey) {
  {
    ResourceManager resources;
    resources.addTexture("pic", new JournalTexture("tex"));
    resources.setDestroyHook("lists", [](const ResourceManager&) { g_journal.push_back("first hook"); });
    // The same key again replaces the first hook, which must then never run. This one looks up
    // "pic" to prove that hooks run while the textures are still registered.
    resources.setDestroyHook("lists", [](const ResourceManager& manager) {
      g_journal.push_back(manager.getTexture("pic") != nullptr ? "hook sees pic" : "hook too late");
    });
    resources.setDestroyHook("other", [](const ResourceManager&) { g_journal.push_back("other hook"); });
  }
  EXPECT_EQ(g_journal, (std::vector<std::string>{"hook sees pic", "other hook", "delete tex"}));
}

TEST_F(ResourceRegistry, appendedTexturesTakeTheNextIndicesAndLiveWithTheNamedOnes) {
  {
    ResourceManager resources;
    resources.addTexture("named", new JournalTexture("tex-0"));
    JournalTexture* unnamed = new JournalTexture("tex-1");
    // appendTexture returns the index it assigned. Named and unnamed textures share one sequence:
    // "named" has 0, the appended ones get 1 and 2, and "later" gets 3.
    EXPECT_EQ(1, resources.appendTexture(unnamed));
    EXPECT_EQ(2, resources.appendTexture(new JournalTexture("tex-2")));
    resources.addTexture("later", new JournalTexture("tex-3"));
    EXPECT_EQ(3, resources.getTextureIndex("later"));
    EXPECT_EQ(unnamed, resources.getTexture(1));
    // An appended texture has no name to look it up by, but it is unloaded here and deleted with
    // the manager just like the named ones, in index order.
    resources.releaseResources(ResourceManager::TEXTURES);
  }
  EXPECT_EQ(g_journal, (std::vector<std::string>{"unload tex-0", "unload tex-1", "unload tex-2", "unload tex-3",
                                                 "delete tex-0", "delete tex-1", "delete tex-2", "delete tex-3"}));
}
