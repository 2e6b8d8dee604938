/*
 * Plays short sample videos through the video manager and checks the frames, clock, sound and
 * lifetime of its clips. Time moves only when a test calls update or, in one test, when a mixer
 * thread consumes sound; a viewer then takes the due frames and keeps a copy of the last. A fake
 * audio interface stands in for the device: the clip hands it samples, and the amount played
 * becomes the clip's clock. Damaged input is made by editing a sample's Ogg pages in memory,
 * renewing their checksums and writing the result to a test output file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "Theora/TheoraAudioInterface.h"
#include "Theora/TheoraAudioInterfaceFactory.h"
#include "Theora/TheoraException.h"
#include "Theora/TheoraFrameConverter.h"
#include "Theora/TheoraTimer.h"
#include "Theora/TheoraVideoClip.h"
#include "Theora/TheoraVideoFrame.h"
#include "Theora/TheoraVideoManager.h"

namespace {

const char* kColours = "tests/data/content/Videos/Colours.ogv";
const char* kSilent = "tests/data/content/Videos/ColoursSilent.ogv";
const char* kQuadrants = "tests/data/content/Videos/Quadrants.ogv";
const char* kShortSound = "tests/data/content/Videos/ShortSound.ogv";

// Three channels in buffer order: red, green, blue or Y', Cb, Cr, depending on the output mode the
// clip was made with.
struct Pixel {
  int a, b, c;
};

// Takes every frame that is due, waiting for the worker to catch up with the clock,
// and keeps the last one: the picture a player shows now.
struct Viewer {
  // This is a copy, so it stays valid after the frame has gone back to the clip. It is empty, and
  // shownNumber is -1, until a first frame has been taken.
  std::vector<unsigned char> shown;
  int shownNumber = -1;
  int width = 0;
  int stride = 0;

  // Decoding runs apart from the test, so having no frame can mean two things: the next one is not
  // due yet, or it is not decoded yet. Only the second is worth waiting for, and ten seconds
  // without reaching a settled state fails the test instead of hanging it.
  void drain(TheoraVideoClip* clip) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (TheoraVideoFrame* frame = clip->getNextFrame()) {
        const unsigned char* buffer = frame->getBuffer();
        // The stride counts pixels, not bytes, hence the factor 3: a stride of 256 with 120 rows
        // is 92160 bytes. The copy is made before popFrame gives the frame back.
        shown.assign(buffer, buffer + frame->getStride() * frame->getHeight() * 3);
        shownNumber = frame->getFrameNumber();
        width = frame->getWidth();
        stride = frame->getStride();
        clip->popFrame();
        continue;
      }
      // A frame that is ready but was not handed out lies in the future, and a finished clip has
      // no more to give; in both cases the viewer is up to date. With no ready frame and an
      // unfinished clip the worker is behind, so the loop sleeps and asks again.
      if (clip->getNumReadyFrames() > 0 || clip->isDone()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "decoder did not catch up";
  }

  // Advances in 20 ms steps until the clock has reached the time.
  void playTo(TheoraVideoManager& manager, TheoraVideoClip* clip, float seconds) {
    // The frame due at the current time is taken before the clock moves, so a target already
    // reached still leaves a picture.
    drain(clip);
    // Adding up steps of 0.02 in floating point can end just short of the target, so a tenth of a
    // millisecond is forgiven. The guard ends the loop when the clock stands still, as it does for
    // a paused clip.
    for (int guard = 0; clip->getTimePosition() < seconds - 1e-4f && guard < 100000; ++guard) {
      manager.update(0.02f);
      drain(clip);
    }
  }

  // Row 0 is the top of the picture, and rows are stride pixels apart, not width. A frame must
  // have been drained before this is called.
  Pixel at(int x, int y) const {
    const unsigned char* p = shown.data() + (y * stride + x) * 3;
    return Pixel{p[0], p[1], p[2]};
  }
};

// Theora is lossy, so flat colours come back slightly shifted; 16 steps are allowed in each
// channel.
void expectNear(const Pixel& actual, const Pixel& expected, const std::string& what) {
  const int tolerance = 16;
  EXPECT_LE(std::abs(actual.a - expected.a), tolerance) << what << " first " << actual.a;
  EXPECT_LE(std::abs(actual.b - expected.b), tolerance) << what << " second " << actual.b;
  EXPECT_LE(std::abs(actual.c - expected.c), tolerance) << what << " third " << actual.c;
}

// Stands in for the mixer bridge: the clip's clock counts the sound "played". With a
// mixer thread it also behaves like SDL's: the thread takes the audio mutex to consume,
// and the destructor waits for it, as removing SDL_mixer's hook does.
class FakeAudio : public TheoraAudioInterface, public TheoraTimer {
 public:
  // These are static so that a test can still read them once the object is gone. They carry over
  // from test to test, so a test that counts from zero resets made and deleted first.
  static std::atomic<int> made;
  static std::atomic<int> deleted;
  static std::atomic<bool> mutexFreeAtMake;
  static std::atomic<bool> mutexFreeAtDelete;

  FakeAudio(TheoraVideoClip* clip, int channels, int frequency, bool mixerThread)
      : TheoraAudioInterface(clip, channels, frequency) {
    ++made;
    mutexFreeAtMake = audioMutexIsFree();
    // From here on this object is the clip's clock, so the clip's time is whatever update last
    // stored in time_. The mixer thread starts after that, when the object is ready for use.
    clip->setTimer(this);
    if (mixerThread) mixer_ = std::thread([this] { mix(); });
  }

  // The mutex is probed before the join because a mixer thread waiting for a mutex held by the
  // deleting thread would never finish, and the join would wait for it for ever.
  ~FakeAudio() override {
    ++deleted;
    mutexFreeAtDelete = audioMutexIsFree();
    stop_ = true;
    if (mixer_.joinable()) mixer_.join();
  }

  void insertData(float* samples, int count) override {
    for (int i = 0; i < count; ++i) peak = std::max(peak, std::fabs(samples[i]));
    // count is the number of single samples over all channels, while inserted counts moments in
    // time: 1024 stereo samples add 512.
    inserted += count / numChannels_;
  }

  // Without a mixer thread the device plays in step with the frame time.
  void update(float seconds) override {
    // The fake device cannot play sound it was not given: 0.02 s at 44100 Hz asks for 882 sample
    // frames, but played stops at inserted. A clip that stops delivering sound therefore also
    // stops its own clock. With a mixer thread this step is skipped, since mix advances played.
    if (!mixer_.joinable() && !isPaused())
      played = std::min(inserted, played + static_cast<long long>(seconds * frequency_));
    const float t = static_cast<float>(played.load()) / frequency_;
    // Sound that is longer than the video must not carry the clock past the end of the clip.
    time_ = std::min(t, clip_->getDuration());
  }

  long long inserted = 0;  // under the audio mutex
  // Atomic because the mixer thread advances it while update reads it without taking the audio
  // mutex.
  std::atomic<long long> played{0};
  // The largest absolute sample value so far, which tells a real tone from silence.
  float peak = 0.0f;

 private:
  // Another thread must be able to take the mutex: it is not held by the caller.
  bool audioMutexIsFree() {
    std::atomic<bool> got{false};
    // The try has to come from another thread: the calling thread cannot find out by locking the
    // mutex itself, since it may be the one that holds it.
    std::thread probe([this, &got] {
      clip_->lockAudioMutex();
      got = true;
      clip_->unlockAudioMutex();
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!got && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!got) {
      probe.detach();  // the test fails; the thread stays blocked
      return false;
    }
    probe.join();
    return true;
  }

  // Takes at most 512 sample frames about every half millisecond. At 44100 Hz those are some 11.6
  // ms of sound, so the clock runs well ahead of real time and the mutex is contended often, which
  // is what the destruction test needs.
  void mix() {
    while (!stop_) {
      clip_->lockAudioMutex();
      if (!clip_->isPaused() && played < inserted) played = std::min(inserted, played + 512);
      clip_->unlockAudioMutex();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }

  std::atomic<bool> stop_{false};
  std::thread mixer_;
};

std::atomic<int> FakeAudio::made{0};
std::atomic<int> FakeAudio::deleted{0};
std::atomic<bool> FakeAudio::mutexFreeAtMake{false};
std::atomic<bool> FakeAudio::mutexFreeAtDelete{false};

// Makes a fake interface for each request and remembers the format last asked for; both values
// stay 0 while no clip with sound has been opened. It must outlive the creation of the clips that
// use it.
class FakeAudioFactory : public TheoraAudioInterfaceFactory {
 public:
  explicit FakeAudioFactory(bool mixerThread = false) : mixerThread_(mixerThread) {}
  TheoraAudioInterface* createInstance(TheoraVideoClip* clip, int channels, int frequency) override {
    lastChannels = channels;
    lastFrequency = frequency;
    // The object is handed over to the caller, and the tests see it deleted together with its
    // clip.
    return new FakeAudio(clip, channels, frequency, mixerThread_);
  }
  int lastChannels = 0;
  int lastFrequency = 0;

 private:
  bool mixerThread_;
};


// Theora identification header fields (big-endian) that a damaged file may carry.
struct HeaderFields {
  int frameMbWidth, frameMbHeight;  // coded frame in 16-pixel macroblocks
  int picWidth, picHeight;
  int fpsNumerator;
};

// The Ogg checksum uses polynomial 0x04c11db7 with the high bit first, starting at zero and
// without a final inversion, so the common zlib CRC-32 gives other values. The page's own checksum
// field must be zero while this runs.
uint32_t oggChecksum(const unsigned char* data, size_t size) {
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) {
    crc ^= static_cast<uint32_t>(data[i]) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
  }
  return crc;
}

// Fills from the last byte backwards, taking the lowest 8 bits each time: 8192 in three bytes
// becomes 00 20 00. Bits that do not fit are dropped.
void putBigEndian(unsigned char* at, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i, value >>= 8) at[i] = static_cast<unsigned char>(value & 0xff);
}

// An Ogg file in memory, edited in place: each changed page gets its checksum made
// again, so that only the decoder's own checks can refuse what it holds.
struct OggBytes {
  explicit OggBytes(const char* file) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // A page is 27 fixed bytes, a table with one length byte per segment, and then the segments.
  // With two segments of 255 and 10 bytes the length is 27 + 2 + 265 = 294.
  size_t pageLength(size_t page) const {
    const int segments = bytes[page + 26];
    size_t length = 27 + static_cast<size_t>(segments);
    for (int i = 0; i < segments; ++i) length += bytes[page + 27 + static_cast<size_t>(i)];
    return length;
  }
  // The serial number tells the streams in the file apart, so video pages can be found among the
  // sound pages. It is stored low byte first, hence the loop from the highest byte down.
  uint32_t serial(size_t page) const {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[page + 14 + static_cast<size_t>(i)];
    return value;
  }
  // Offsets of every page in file order.
  std::vector<size_t> pages() const {
    std::vector<size_t> result;
    // The pages are taken to lie back to back from offset 0. The bound keeps the 27 fixed bytes
    // readable before the page length is computed from them.
    for (size_t page = 0; page + 27 <= bytes.size(); page += pageLength(page)) result.push_back(page);
    return result;
  }
  // The Theora identification header and the page holding it.
  size_t theoraHeader(size_t* page) const {
    for (size_t p : pages()) {
      // The packet begins after the segment table, so its offset depends on the page. The 42 bytes
      // asked for below reach as far as id[41], the last byte the callers read.
      const size_t body = p + 27 + bytes[p + 26];
      if (body + 42 <= bytes.size() && bytes[body] == 0x80 &&
          std::memcmp(bytes.data() + body + 1, "theora", 6) == 0) {
        *page = p;
        return body;
      }
    }
    ADD_FAILURE() << "no Theora header";
    return 0;
  }
  // Must follow every change to a page, or the Ogg layer drops the page for its checksum and the
  // decoder never sees the edited values. The field is cleared before the sum and then stored low
  // byte first, unlike the big-endian Theora fields.
  void reseal(size_t page) {
    std::memset(bytes.data() + page + 22, 0, 4);
    const uint32_t crc = oggChecksum(bytes.data() + page, pageLength(page));
    for (int i = 0; i < 4; ++i) bytes[page + 22 + static_cast<size_t>(i)] = static_cast<unsigned char>(crc >> (8 * i));
  }
  std::string write(const std::string& name) const {
    const std::string path = TestFiles::outputPath(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  std::vector<unsigned char> bytes;
};

// A copy of the silent sample with other header fields.
std::string videoWithHeader(const std::string& name, const HeaderFields& fields) {
  OggBytes ogg(kSilent);
  size_t page = 0;
  unsigned char* id = ogg.bytes.data() + ogg.theoraHeader(&page);
  // The coded size is stored in blocks of 16 pixels, so 10 by 8 stands for 160 by 128; the picture
  // size that follows is in pixels.
  putBigEndian(id + 10, static_cast<uint32_t>(fields.frameMbWidth), 2);
  putBigEndian(id + 12, static_cast<uint32_t>(fields.frameMbHeight), 2);
  putBigEndian(id + 14, static_cast<uint32_t>(fields.picWidth), 3);
  putBigEndian(id + 17, static_cast<uint32_t>(fields.picHeight), 3);
  id[20] = 0;  // picture offsets: bottom left of the frame
  id[21] = 0;
  // Only the numerator of the frame rate is replaced; the denominator stays that of the sample.
  putBigEndian(id + 22, static_cast<uint32_t>(fields.fpsNumerator), 4);
  ogg.reseal(page);
  return ogg.write(name);
}

// A copy of a sample whose last video page claims this many frames.
std::string videoClaimingFrames(const char* sample, const std::string& name, int64_t frames) {
  OggBytes ogg(sample);
  size_t headerPage = 0;
  const unsigned char* id = ogg.bytes.data() + ogg.theoraHeader(&headerPage);
  // The shift is a 5-bit number split over two bytes: the low two bits of byte 40 and the high
  // three of byte 41. With 1 in the first part and 6 in the second it is 8 + 6 = 14.
  const int shift = ((id[40] & 3) << 3) | (id[41] >> 5);
  const uint32_t video = ogg.serial(headerPage);
  // Sound and video pages are interleaved, so the last page of the file may belong to the sound;
  // the serial number picks the last one of the video.
  size_t last = 0;
  for (size_t p : ogg.pages())
    if (ogg.serial(p) == video) last = p;
  // Granule positions count frames from 1: this one is frame index frames - 1.
  const uint64_t granule = static_cast<uint64_t>(frames) << shift;
  for (int i = 0; i < 8; ++i) ogg.bytes[last + 6 + static_cast<size_t>(i)] = static_cast<unsigned char>(granule >> (8 * i));
  ogg.reseal(last);
  return ogg.write(name);
}
}  // namespace

// All values are read straight after creation, with no update in between, so they have to come
// from opening the file. Quadrants is 162 wide, which is no multiple of 16, so its coded frame is
// wider than the picture and the picture width must be the one reported.
TEST(TheoraVideoManager, clipKnowsItsFormatAndDurationWhenMade) {
  struct Case {
    const char* file;
    int width, height;
    float duration;
    int channels;
  };
  const Case cases[] = {{kColours, 160, 120, 3.0f, 2},
                        {kSilent, 160, 120, 3.0f, 0},
                        {kQuadrants, 162, 120, 1.0f, 0},
                        {kShortSound, 160, 120, 2.0f, 2}};
  TheoraVideoManager manager(1);
  for (const Case& c : cases) {
    TheoraVideoClip* clip = manager.createVideoClip(c.file, THEORA_OUTPUT_RGB, 16, false);
    EXPECT_EQ(clip->getWidth(), c.width) << c.file;
    EXPECT_EQ(clip->getHeight(), c.height) << c.file;
    // The last creation argument is false here, so rows are not widened and the stride equals the
    // width.
    EXPECT_EQ(clip->getStride(), c.width) << c.file;
    EXPECT_NEAR(clip->getDuration(), c.duration, 1e-3) << c.file;
    EXPECT_NEAR(clip->getFps(), 25.0f, 1e-3) << c.file;
    EXPECT_EQ(clip->getAudioChannels(), c.channels) << c.file;
    EXPECT_EQ(clip->getAudioFrequency(), c.channels ? 44100 : 0) << c.file;
    EXPECT_EQ(clip->getAudioInterface(), nullptr) << "no factory installed";
    EXPECT_FALSE(clip->isDone());
  }
  EXPECT_EQ(manager.getNumClips(), 4);
}

TEST(TheoraVideoManager, unreadableFilesThrowTheKitsException) {
  TheoraVideoManager manager(1);
  EXPECT_THROW(manager.createVideoClip("tests/data/content/Videos/NoSuchVideo.ogv", 1, 16, false),
               TheoraException);
  // An Ogg file with only sound, and a file that is no Ogg at all.
  EXPECT_THROW(manager.createVideoClip("tests/data/content/Music/Theme.ogg", 1, 16, false), TheoraException);
  EXPECT_THROW(manager.createVideoClip("tools/videogen/generate.sh", 1, 16, false),
               TheoraException);
  // The file is readable, so it is the output mode 5 that must cause the refusal.
  EXPECT_THROW(manager.createVideoClip(kSilent, 5, 16, false), TheoraException);
  // A creation that throws must leave no half-made clip behind in the manager.
  EXPECT_EQ(manager.getNumClips(), 0);
}

// The unchanged header goes through the same rewriting and must still open, which shows that the
// refusals come from the values and not from the editing.
TEST(TheoraVideoManager, headersOfAnImpossibleSizeOrRateAreRefusedBeforeDecoding) {
  struct Case {
    const char* name;
    HeaderFields fields;
    bool opens;
  };
  // The sample is 160x120 in a 160x128 frame at 25 fps.
  const Case cases[] = {
      {"same.ogv", {10, 8, 160, 120, 25}, true},
      {"wide.ogv", {512, 8, 8192, 120, 25}, false},
      {"tall.ogv", {10, 512, 160, 8192, 25}, false},
      {"hugeFrame.ogv", {0xffff, 0xffff, 160, 120, 25}, false},
      {"noRate.ogv", {10, 8, 160, 120, 0}, false},
  };
  TheoraVideoManager manager(1);
  for (const Case& c : cases) {
    const std::string file = videoWithHeader(c.name, c.fields);
    if (c.opens) {
      TheoraVideoClip* clip = manager.createVideoClip(file, THEORA_OUTPUT_RGB, 16, false);
      EXPECT_EQ(clip->getWidth(), 160) << c.name;
      manager.destroyVideoClip(clip);
    } else {
      EXPECT_THROW(manager.createVideoClip(file, THEORA_OUTPUT_RGB, 16, false), TheoraException) << c.name;
    }
  }
  EXPECT_EQ(manager.getNumClips(), 0);
}

// The claimed length is only a first guess for the duration, and the clock is held at the
// duration. If a claim of 10 frames, 0.4 s at 25 fps, were kept, the clock would stop there and
// the remaining frames would never fall due.
TEST(TheoraVideoManager, aDamagedLengthNeverFreezesThePictureUnderTheSoundClock) {
  struct Case {
    const char* sample;
    const char* name;
    int64_t frames;
    float realDuration;  // the clip ends with the stream's real length; 0: kept longer
    int lastFrame;
  };
  // At 25 fps the three seconds of Colours are 75 frames, so the last index is 74, and the two
  // seconds of ShortSound end at index 49. The overflow case claims one more than a signed 32-bit
  // number can hold.
  const Case cases[] = {{kColours, "length75.ogv", 75, 3.0f, 74},
                        {kColours, "lengthOverflow.ogv", int64_t(1) << 31, 0.0f, 74},
                        {kColours, "lengthShort.ogv", 10, 3.0f, 74},
                        {kShortSound, "shortSoundLengthShort.ogv", 10, 2.0f, 49}};
  for (const Case& c : cases) {
    FakeAudioFactory factory;
    TheoraVideoManager manager(1);
    manager.setAudioInterfaceFactory(&factory);
    TheoraVideoClip* clip =
        manager.createVideoClip(videoClaimingFrames(c.sample, c.name, c.frames), THEORA_OUTPUT_RGB, 16, false);
    EXPECT_GT(clip->getDuration(), 0.0f) << c.name;
    Viewer viewer;
    // A thousand steps of 0.02 s are 20 s, far more than a sample lasts, so a frozen clock ends
    // the loop and fails the check below.
    for (int guard = 0; !clip->isDone() && guard < 1000; ++guard) {
      manager.update(0.02f);
      viewer.drain(clip);
    }
    EXPECT_TRUE(clip->isDone()) << c.name;
    EXPECT_EQ(viewer.shownNumber, c.lastFrame) << c.name;
    if (c.realDuration > 0.0f) {
      EXPECT_NEAR(clip->getDuration(), c.realDuration, 1e-3) << c.name << ": corrected to the frames decoded";
    } else {
      EXPECT_GE(clip->getDuration(), 3.0f) << c.name;
    }
  }
}

// No factory is installed, so the file with sound runs without an audio interface just like the
// silent one, and both must show the same pictures.
TEST(TheoraVideoManager, showsTheColourOfEachSecondInBothOutputModes) {
  struct Case {
    int mode;
    Pixel at05, at15;
  };
  // Red then green: as RGB, and as BT.601 limited-range Y', Cb, Cr.
  const Case cases[] = {{THEORA_OUTPUT_RGB, {255, 0, 0}, {0, 255, 0}},
                        {THEORA_OUTPUT_YCBCR, {81, 90, 240}, {145, 54, 34}}};
  for (const char* file : {kSilent, kColours}) {
    for (const Case& c : cases) {
      TheoraVideoManager manager(1);
      TheoraVideoClip* clip = manager.createVideoClip(file, c.mode, 16, false);
      Viewer viewer;
      viewer.playTo(manager, clip, 0.5f);
      // At 25 fps, 0.5 s lies in frame 12 (12.5) and 1.5 s in frame 37 (37.5); one frame either
      // way is allowed for the rounding of the clock.
      EXPECT_NEAR(viewer.shownNumber, 12, 1) << file;
      expectNear(viewer.at(80, 60), c.at05, std::string(file) + " at 0.5 s");
      viewer.playTo(manager, clip, 1.5f);
      EXPECT_NEAR(viewer.shownNumber, 37, 1) << file;
      expectNear(viewer.at(80, 60), c.at15, std::string(file) + " at 1.5 s");
    }
  }
}

// With a wrong row step each row would be shifted a little more than the one above, and the lower
// corners would show it most. The points lie two pixels in from the picture's edges, away from the
// border itself.
TEST(TheoraVideoManager, rowsOfAnOddWidthStayInPlace) {
  for (bool power2 : {false, true}) {
    TheoraVideoManager manager(1);
    TheoraVideoClip* clip = manager.createVideoClip(kQuadrants, THEORA_OUTPUT_RGB, 16, power2);
    // The next power of two above 162 is 256. The extra 94 pixels belong to the row in memory but
    // not to the picture.
    EXPECT_EQ(clip->getStride(), power2 ? 256 : 162);
    Viewer viewer;
    // The clock has not moved yet, so this takes just the first frame.
    viewer.drain(clip);
    ASSERT_EQ(viewer.stride, clip->getStride());
    ASSERT_EQ(viewer.width, 162);
    expectNear(viewer.at(2, 2), {255, 0, 0}, "top left");
    expectNear(viewer.at(159, 2), {0, 255, 0}, "top right");
    expectNear(viewer.at(2, 117), {0, 0, 255}, "bottom left");
    expectNear(viewer.at(159, 117), {255, 255, 255}, "bottom right");
  }
}

TEST(TheoraVideoManager, isDoneOnlyAfterTheLastFrameWasTaken) {
  TheoraVideoManager manager(1);
  TheoraVideoClip* clip = manager.createVideoClip(kSilent, THEORA_OUTPUT_RGB, 16, false);
  // Without this the clip could begin again at its end instead of staying done.
  clip->setAutoRestart(false);
  Viewer viewer;
  // 2.9 s is frame 72.5, so the last frame, number 74 at 2.96 s, is not due yet and the clip
  // cannot be done.
  viewer.playTo(manager, clip, 2.9f);
  EXPECT_FALSE(clip->isDone());
  viewer.playTo(manager, clip, 3.0f);
  EXPECT_EQ(viewer.shownNumber, 74);
  expectNear(viewer.at(80, 60), {0, 0, 255}, "last frame");
  EXPECT_TRUE(clip->isDone());
  manager.update(0.02f);
  EXPECT_TRUE(clip->isDone()) << "stays done";
}

TEST(TheoraVideoManager, stopPausesAndRewinds) {
  TheoraVideoManager manager(1);
  TheoraVideoClip* clip = manager.createVideoClip(kSilent, THEORA_OUTPUT_RGB, 16, false);
  Viewer viewer;
  viewer.playTo(manager, clip, 1.5f);
  clip->stop();
  EXPECT_TRUE(clip->isPaused());
  EXPECT_FLOAT_EQ(clip->getTimePosition(), 0.0f);
  // Half a second is offered to the clock, and a paused clip must not take any of it.
  manager.update(0.5f);
  EXPECT_FLOAT_EQ(clip->getTimePosition(), 0.0f) << "paused";
  // Frames decoded ahead of 1.5 s may be waiting when the clip stops. They have to be dropped and
  // the first frame decoded again, even though the clip is paused.
  viewer.drain(clip);
  EXPECT_EQ(viewer.shownNumber, 0);
  expectNear(viewer.at(80, 60), {255, 0, 0}, "first frame again");
  clip->play();
  viewer.playTo(manager, clip, 1.5f);
  expectNear(viewer.at(80, 60), {0, 255, 0}, "second colour again");
}

TEST(TheoraVideoManager, soundGoesToTheAudioInterfaceWhichDrivesTheClock) {
  // The counters are shared by all the tests, and earlier ones have made interfaces too, so they
  // start again from zero here.
  FakeAudio::made = 0;
  FakeAudio::deleted = 0;
  FakeAudioFactory factory;
  TheoraVideoManager manager(1);
  // The factory is installed before any clip is made, because the interface is asked for during
  // creation.
  manager.setAudioInterfaceFactory(&factory);
  TheoraVideoClip* silent = manager.createVideoClip(kSilent, THEORA_OUTPUT_RGB, 16, false);
  EXPECT_EQ(silent->getAudioInterface(), nullptr);
  EXPECT_EQ(FakeAudio::made, 0) << "a clip without sound asks for no interface";

  TheoraVideoClip* clip = manager.createVideoClip(kColours, THEORA_OUTPUT_RGB, 16, false);
  ASSERT_NE(clip->getAudioInterface(), nullptr);
  EXPECT_EQ(FakeAudio::made, 1);
  EXPECT_TRUE(FakeAudio::mutexFreeAtMake);
  EXPECT_EQ(factory.lastChannels, 2);
  EXPECT_EQ(factory.lastFrequency, 44100);
  // The cast holds because the installed factory makes nothing but FakeAudio. The interface and
  // the timer are two bases of one object, so the timer comparison below goes through the full
  // type.
  FakeAudio* audio = static_cast<FakeAudio*>(clip->getAudioInterface());
  EXPECT_EQ(clip->getTimer(), static_cast<TheoraTimer*>(audio));

  Viewer viewer;
  viewer.playTo(manager, clip, 1.5f);
  // The clock is played / 44100 and played cannot pass inserted, so reaching 1.5 s takes about
  // 66150 sample frames; more than that means sound is delivered in advance.
  EXPECT_GT(audio->inserted, 44100 * 3 / 2) << "sound is ahead of the clock";
  EXPECT_GT(audio->peak, 0.05f) << "the tone arrived";
  expectNear(viewer.at(80, 60), {0, 255, 0}, "picture follows the sound clock");

  clip->pause();
  // Read after the pause, so that sound handed over up to that moment is not counted against the
  // five updates that follow.
  const long long before = audio->inserted;
  for (int i = 0; i < 5; ++i) manager.update(0.02f);
  EXPECT_EQ(audio->inserted, before) << "nothing is handed over while paused";

  manager.destroyVideoClip(clip);
  EXPECT_EQ(FakeAudio::deleted, 1);
  EXPECT_TRUE(FakeAudio::mutexFreeAtDelete);
}

// The clock comes from the sound played. If the delivery stopped with the sound track, the clock
// would stop too, the last frames would never be due and the clip would never be done.
TEST(TheoraVideoManager, aSoundTrackThatEndsEarlyIsPaddedSoTheVideoFinishes) {
  FakeAudioFactory factory;
  TheoraVideoManager manager(1);
  manager.setAudioInterfaceFactory(&factory);
  TheoraVideoClip* clip = manager.createVideoClip(kShortSound, THEORA_OUTPUT_RGB, 16, false);
  FakeAudio* audio = static_cast<FakeAudio*>(clip->getAudioInterface());
  ASSERT_NE(audio, nullptr);
  Viewer viewer;
  int guard = 0;
  for (; !clip->isDone() && guard < 1000; ++guard) {
    manager.update(0.02f);
    viewer.drain(clip);
  }
  EXPECT_TRUE(clip->isDone());
  // Two seconds at 44100 Hz are 88200 sample frames, the full length of the video, so the gap
  // after the sound track must have been filled.
  EXPECT_GE(audio->inserted, 2 * 44100);
  expectNear(viewer.at(80, 60), {0, 255, 0}, "last frame");
}

TEST(TheoraVideoManager, destroyingAClipWithSoundMidPlayNeverDeadlocks) {
  // The mixer thread takes the audio mutex over and over, so a clip that deletes its interface
  // while holding that mutex would hang in the join. The factory stands outside the loop and
  // serves every round's manager.
  FakeAudioFactory factory(true);
  for (int round = 0; round < 25; ++round) {
    TheoraVideoManager manager(1);
    manager.setAudioInterfaceFactory(&factory);
    TheoraVideoClip* clip = manager.createVideoClip(kColours, THEORA_OUTPUT_RGB, 16, false);
    // Between 0 and 6 updates are made, so the clip is destroyed at different stages, from
    // untouched to already playing. Odd rounds destroy it by hand.
    for (int i = 0; i < round % 7; ++i) {
      manager.update(0.02f);
      if (clip->getNextFrame()) clip->popFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (round % 2) {
      manager.destroyVideoClip(clip);
      EXPECT_EQ(manager.getNumClips(), 0);
    }
    // Otherwise the manager's destructor takes the clip with it.
  }
  // The flag is overwritten at each deletion, so this is the answer for the clip of the last
  // round.
  EXPECT_TRUE(FakeAudio::mutexFreeAtDelete);
}

TEST(TheoraFrameConverter, limitedRangeConversionClamps) {
  struct Case {
    int y, cb, cr;
    Pixel rgb;
  };
  // Beside the pure colours there are inputs outside the limited range, whose sums leave 0 to 255:
  // Y' 0 must end at black and 255 at white. For three times 255, green is (71350 - 12700 - 26416)
  // >> 8 = 125, while red and blue overflow and are held at 255.
  const Case cases[] = {{16, 128, 128, {0, 0, 0}},       {235, 128, 128, {255, 255, 255}},
                        {81, 90, 240, {255, 0, 0}},      {145, 54, 34, {0, 255, 0}},
                        {41, 240, 110, {0, 0, 255}},     {0, 128, 128, {0, 0, 0}},
                        {255, 128, 128, {255, 255, 255}}, {255, 255, 255, {255, 125, 255}}};
  for (const Case& c : cases) {
    unsigned char out[3];
    theoraYCbCrToRgb(c.y, c.cb, c.cr, out);
    expectNear({out[0], out[1], out[2]}, c.rgb, "converted");
    for (unsigned char v : out) EXPECT_LE(v, 255);
  }
}
