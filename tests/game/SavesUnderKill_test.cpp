// A player's files survive the process being killed in the middle of saving them: a child
// (this program again) writes the settings file and the current profile's file over and
// over, numbering each round, and is killed at a random moment. A later start must then
// find each file at the round finished last or the one in progress, whole.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AssertCapture.h"
#include "EmptySaveHome.h"
#include "GenericEntry.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "SaveGame.h"

namespace {

const char* const kWriterFdVariable = "KRV_KILL_TEST_WRITER_FD";
const char* const kPlayer = "Ann";
// Rounds are numbered from here, so no default value passes for one.
const int kFirstRound = 1000;

// The round is written into both files, each field a way the file could be caught half
// old and half new: the help key's length varies the file size from round to round.
void stampProfile(Profile& profile, int round) {
  profile.setCurrentLocationId(round);
  profile.setLastHelpKey(std::string(static_cast<size_t>(round % 97), 'k'));
  profile.setHelpRepeatCount(round);
}

GenericEntry<int>* intEntry(GameApp& app, const char* name) {
  return dynamic_cast<GenericEntry<int>*>(app.getSaveGame()->getEntry(name));
}

void stampSettings(GameApp& app, int round) {
  intEntry(app, "SOUND_VOLUME")->setValue(round);
  intEntry(app, "MUSIC_VOLUME")->setValue(round);
}

void report(int fd, int round) {
  if (write(fd, &round, sizeof round) != static_cast<ssize_t>(sizeof round)) std::_Exit(3);
}

// Runs only in the child the kill test starts: saves until it is killed.
TEST(SavesUnderKill, writerChildStartedByTheKillTest) {
  const char* fdText = std::getenv(kWriterFdVariable);
  if (!fdText) GTEST_SKIP() << "only the kill test runs this";
  const int fd = std::atoi(fdText);
  MyApp app;
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  if (profiles->getProfileCount() == 0) profiles->addProfile(kPlayer);
  profiles->setCurrentProfile(0);
  Profile* profile = profiles->getCurrentProfile();
  int round = intEntry(app, "SOUND_VOLUME")->getValue();
  if (round < kFirstRound) round = kFirstRound;
  // Both files at one round before the kills may come.
  stampProfile(*profile, round);
  stampSettings(app, round);
  if (!app.getSaveGame()->save()) std::_Exit(4);
  report(fd, round);
  for (;;) {
    ++round;
    stampProfile(*profile, round);
    profile->save();
    stampSettings(app, round);
    // Writes the current profile's file again, then the settings file.
    if (!app.getSaveGame()->save()) std::_Exit(4);
    report(fd, round);
  }
}

class Writer {
 public:
  explicit Writer(const std::string& home) {
    int fds[2];
    if (pipe(fds) != 0) return;
    readFd_ = fds[0];
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      setenv(kWriterFdVariable, std::to_string(fds[1]).c_str(), 1);
      setenv("XDG_DATA_HOME", home.c_str(), 1);
      const std::string filter = "--gtest_filter=SavesUnderKill.writerChildStartedByTheKillTest";
      execl("/proc/self/exe", "writer", filter.c_str(), static_cast<char*>(nullptr));
      std::_Exit(5);
    }
    close(fds[1]);
  }
  ~Writer() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (readFd_ >= 0) close(readFd_);
  }

  // The first round both files hold; -1 when the child failed to get there.
  int waitUntilReady() {
    pollfd ready = {readFd_, POLLIN, 0};
    if (poll(&ready, 1, 120000) != 1) return -1;
    last_ = readRound();
    return last_;
  }
  // Kills the child and answers the last round it finished (-1 when it ended by itself).
  int killNow() {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
      std::printf("the writer ended with status %d\n", status);
      return -1;
    }
    for (int round = readRound(); round >= 0; round = readRound()) last_ = round;
    return last_;
  }

 private:
  int readRound() {
    int round = -1;
    return read(readFd_, &round, sizeof round) == static_cast<ssize_t>(sizeof round) ? round : -1;
  }

  pid_t pid_ = -1;
  int readFd_ = -1;
  int last_ = -1;
};

std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(SavesUnderKill, everyKillLeavesEachFileWholeAtTheOldOrTheNewRound) {
  if (std::getenv(kWriterFdVariable)) GTEST_SKIP();
  const std::string home = startWithEmptySaveHome();
  const std::string folder = home + "/SampleVoyage/";
  const unsigned seed = 20261219;
  std::mt19937 random(seed);
  // Up to a few rounds of saving, each with three synced writes.
  std::uniform_int_distribution<int> delayUs(0, 30000);

  const int kills = 100;
  int caughtInProgress = 0, leftovers = 0, roundsWritten = 0;
  for (int kill = 0; kill < kills; ++kill) {
    int last = -1;
    {
      Writer writer(home);
      const int first = writer.waitUntilReady();
      ASSERT_GE(first, kFirstRound) << "the writer did not start (kill " << kill << ")";
      std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
      last = writer.killNow();
      ASSERT_GE(last, first) << "the writer ended before it was killed (kill " << kill << ")";
      roundsWritten += last - first;
    }

    for (const std::string& name : namesIn(folder)) {
      if (name == "Settings.sav" || name == kPlayer) continue;
      EXPECT_TRUE(endsWith(name, ".tmp")) << "kill " << kill << " left " << name;
      ++leftovers;
    }

    // A later start.
    PlayerProfiles::getSingleton()->reset();
    std::unique_ptr<MyApp> app(new MyApp());
    AssertCapture reports;
    const int settingsRound = intEntry(*app, "SOUND_VOLUME")->getValue();
    EXPECT_TRUE(settingsRound == last || settingsRound == last + 1)
        << "kill " << kill << ": settings at round " << settingsRound << ", last finished " << last;
    EXPECT_EQ(intEntry(*app, "MUSIC_VOLUME")->getValue(), settingsRound) << "kill " << kill;
    PlayerProfiles* profiles = PlayerProfiles::getSingleton();
    ASSERT_EQ(profiles->getProfileCount(), 1) << "kill " << kill;
    profiles->setCurrentProfile(0);
    const Profile* profile = profiles->getCurrentProfile();
    const int profileRound = profile->getCurrentLocationId();
    EXPECT_TRUE(profileRound == last || profileRound == last + 1)
        << "kill " << kill << ": profile at round " << profileRound << ", last finished " << last;
    EXPECT_EQ(profile->getHelpRepeatCount(), profileRound) << "kill " << kill;
    EXPECT_EQ(profile->getLastHelpKey().size(), static_cast<size_t>(profileRound % 97)) << "kill " << kill;
    EXPECT_EQ(profile->getName(), kPlayer);
    EXPECT_EQ(reports.count(), 0) << "kill " << kill << ": " << (reports.count() ? reports.reports()[0].expression : "");
    if (settingsRound == last + 1 || profileRound == last + 1) ++caughtInProgress;
    app.reset();
    PlayerProfiles::getSingleton()->reset();
  }

  // A complete save takes every leftover with it.
  {
    PlayerProfiles::getSingleton()->reset();
    MyApp app;
    PlayerProfiles::getSingleton()->setCurrentProfile(0);
    ASSERT_TRUE(app.getSaveGame()->save());
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"Settings.sav", kPlayer}));
  }
  PlayerProfiles::getSingleton()->reset();
  std::printf("%d kills (seed %u): %d rounds saved, %d files caught at the round in progress, %d leftover "
              "temporary files seen\n",
              kills, seed, roundsWritten, caughtInProgress, leftovers);
}

}  // namespace
