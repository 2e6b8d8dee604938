/*
 * Turns one Ogg file into converted pictures and interleaved sound. The constructor calls rewind,
 * which opens the file, sorts out the streams, reads their headers and builds the decoders in a
 * fresh State; the first time, scanLength then searches the file's tail for the frame count. After
 * that decodeFrame and decodeAudio drain their own packet queues and pull further pages from the
 * shared file when these run dry, so a call for one stream may queue pages for the other.
 */
#include "Theora/TheoraStreamDecoder.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include "Theora/TheoraException.h"
#include "Theora/TheoraFrameConverter.h"
#include "Theora/TheoraVideoFrame.h"

namespace {

const int kReadBlock = 4096;
const long kTailScan = 64 * 1024;
// Larger pictures are taken as a damaged or hostile header. The coded frame may exceed
// the picture by its offset (at most 255) rounded up to whole macroblocks.
const ogg_uint32_t kMaxPictureSide = 4096;
// Worked out: 4096 + 255 = 4351, which rounds up to 4352 = 272 macroblocks of 16, the same as 4096
// + 256.
const ogg_uint32_t kMaxFrameSide = kMaxPictureSide + 256;

// Lets unique_ptr close the file on early returns and when rewind throws.
struct FileCloser {
  void operator()(std::FILE* file) const {
    if (file) std::fclose(file);
  }
};

}  // namespace

// Everything libogg, libtheora and libvorbis keep for one pass over the file.
struct TheoraStreamDecoder::State {
  std::unique_ptr<std::FILE, FileCloser> file;
  ogg_sync_state sync;
  // Both stream states stay uninitialised until their have flag is set, so the flag must be tested
  // before they are used or cleared.
  ogg_stream_state videoStream;
  ogg_stream_state audioStream;
  bool haveVideo = false;
  bool haveAudio = false;
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
  vorbis_info vorbisInfo;
  vorbis_comment vorbisComment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  bool vorbisReady = false;
  bool endOfFile = false;
  int framesOut = 0;  // frame numbers when a packet carries no granule position

  // Initialises whatever the destructor clears unconditionally, so a State can be dropped at any
  // point where rewind throws.
  State() {
    ogg_sync_init(&sync);
    th_info_init(&info);
    th_comment_init(&comment);
    vorbis_info_init(&vorbisInfo);
    vorbis_comment_init(&vorbisComment);
  }

  ~State() {
    // The block and dsp state go before vorbisInfo, because the dsp state refers to it.
    if (vorbisReady) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&vorbisComment);
    vorbis_info_clear(&vorbisInfo);
    if (decoder) th_decode_free(decoder);
    if (setup) th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    if (haveVideo) ogg_stream_clear(&videoStream);
    if (haveAudio) ogg_stream_clear(&audioStream);
    ogg_sync_clear(&sync);
  }

  // Feeds more of the file to the sync layer; false at the end of the file.
  bool readBlock() {
    // Once set, the end stays set until rewind builds a new State; a read error also ends the
    // pass, since fread then returns 0.
    if (endOfFile) return false;
    char* buffer = ogg_sync_buffer(&sync, kReadBlock);
    const size_t got = std::fread(buffer, 1, kReadBlock, file.get());
    if (got == 0) {
      endOfFile = true;
      return false;
    }
    ogg_sync_wrote(&sync, static_cast<long>(got));
    return true;
  }

  // Next page of the file; false at its end.
  bool nextPage(ogg_page* page) {
    for (;;) {
      // Zero means that the buffered bytes do not yet make a whole page, so more of the file is
      // read.
      const int result = ogg_sync_pageout(&sync, page);
      if (result > 0) return true;
      if (result < 0) continue;  // lost sync: libogg skipped bytes, keep going
      if (!readBlock()) return false;
    }
  }

  // Pages of other streams are dropped here. So are sound pages when keepAudio is false, and only
  // a rewind brings those back.
  void routePage(ogg_page* page, bool keepAudio) {
    if (haveVideo && ogg_page_serialno(page) == videoStream.serialno) {
      ogg_stream_pagein(&videoStream, page);
    } else if (keepAudio && haveAudio && ogg_page_serialno(page) == audioStream.serialno) {
      ogg_stream_pagein(&audioStream, page);
    }
  }

  // Reads and routes one more page; false at the end of the file.
  bool pumpPage(bool keepAudio) {
    ogg_page page;
    if (!nextPage(&page)) return false;
    // The page points into the sync buffer, so it is routed before more is read; ogg_stream_pagein
    // copies what it needs.
    routePage(&page, keepAudio);
    return true;
  }
};

TheoraStreamDecoder::TheoraStreamDecoder(const std::string& fileName) : fileName_(fileName) {
  rewind();
}

// Defaulted here and not in the header, because unique_ptr needs the complete State to delete it.
TheoraStreamDecoder::~TheoraStreamDecoder() = default;

// Builds the new pass in a local State and installs it only at the end. If anything throws, the
// local one cleans up after itself and the previous state_ remains in place.
void TheoraStreamDecoder::rewind() {
  std::unique_ptr<State> s(new State());
  s->file.reset(std::fopen(fileName_.c_str(), "rb"));
  if (!s->file) throw TheoraException("Cannot open video file '" + fileName_ + "'");

  // Beginning-of-stream pages come first; their first packet tells the codec.
  ogg_page page;
  // The first page that is not a beginning-of-stream page has already left the sync layer, so it
  // is remembered and routed once the streams are known; otherwise its header packets would be
  // lost.
  bool pagePending = false;
  while (s->nextPage(&page)) {
    if (!ogg_page_bos(&page)) {
      pagePending = true;
      break;
    }
    ogg_stream_state probe;
    ogg_stream_init(&probe, ogg_page_serialno(&page));
    ogg_stream_pagein(&probe, &page);
    ogg_packet packet;
    bool kept = false;
    if (ogg_stream_packetout(&probe, &packet) > 0) {
      if (!s->haveVideo && th_decode_headerin(&s->info, &s->comment, &s->setup, &packet) > 0) {
        // The copy takes over the probe's heap buffers, so a kept probe must not be cleared. Its
        // first packet is already consumed, which is why the header counts below start at 1.
        std::memcpy(&s->videoStream, &probe, sizeof probe);
        s->haveVideo = kept = true;
      } else if (!s->haveAudio &&
                 vorbis_synthesis_headerin(&s->vorbisInfo, &s->vorbisComment, &packet) == 0) {
        std::memcpy(&s->audioStream, &probe, sizeof probe);
        s->haveAudio = kept = true;
      }
    }
    if (!kept) ogg_stream_clear(&probe);
  }
  if (!s->haveVideo) throw TheoraException("No Theora stream in video file '" + fileName_ + "'");
  if (pagePending) s->routePage(&page, true);

  // Two more header packets in each stream.
  int videoHeaders = 1;
  // Without sound the count starts at 3, so the loops treat those headers as finished and never
  // touch the uninitialised audioStream.
  int audioHeaders = s->haveAudio ? 1 : 3;
  while (videoHeaders < 3 || audioHeaders < 3) {
    ogg_packet packet;
    bool progressed = false;
    while (videoHeaders < 3 && ogg_stream_packetout(&s->videoStream, &packet) > 0) {
      // Zero means a picture packet arrived before the headers were complete, so it counts as a
      // failure too.
      if (th_decode_headerin(&s->info, &s->comment, &s->setup, &packet) <= 0)
        throw TheoraException("Bad Theora headers in video file '" + fileName_ + "'");
      ++videoHeaders;
      progressed = true;
    }
    while (audioHeaders < 3 && ogg_stream_packetout(&s->audioStream, &packet) > 0) {
      if (vorbis_synthesis_headerin(&s->vorbisInfo, &s->vorbisComment, &packet) != 0) {
        // A broken sound stream leaves the video silent rather than unplayable.
        ogg_stream_clear(&s->audioStream);
        s->haveAudio = false;
        audioHeaders = 3;
        break;
      }
      ++audioHeaders;
      progressed = true;
    }
    if (videoHeaders >= 3 && audioHeaders >= 3) break;
    // The file is read further only when neither queue gave a packet, so pages are not pulled in
    // ahead of need.
    if (!progressed && !s->pumpPage(true))
      throw TheoraException("Truncated headers in video file '" + fileName_ + "'");
  }

  // Checked before the decoder is made: it allocates its frames from the header's size.
  if (s->info.pic_width == 0 || s->info.pic_height == 0 || s->info.fps_numerator == 0 ||
      s->info.fps_denominator == 0)
    throw TheoraException("Bad picture format in video file '" + fileName_ + "'");
  if (s->info.pic_width > kMaxPictureSide || s->info.pic_height > kMaxPictureSide ||
      s->info.frame_width > kMaxFrameSide || s->info.frame_height > kMaxFrameSide)
    throw TheoraException("Picture too large in video file '" + fileName_ + "'");
  s->decoder = th_decode_alloc(&s->info, s->setup);
  if (!s->decoder) throw TheoraException("Unsupported Theora stream in '" + fileName_ + "'");
  // The decoder keeps no reference to the setup data. The null stops the destructor from freeing
  // it twice.
  th_setup_free(s->setup);
  s->setup = nullptr;

  if (s->haveAudio) {
    if (vorbis_synthesis_init(&s->dsp, &s->vorbisInfo) == 0) {
      vorbis_block_init(&s->dsp, &s->block);
      s->vorbisReady = true;
    } else {
      ogg_stream_clear(&s->audioStream);
      s->haveAudio = false;
    }
  }

  const bool first = !state_;
  state_ = std::move(s);
  // Runs after the swap because scanLength uses the serial number and decoder in state_. Later
  // rewinds keep the known length.
  if (first) scanLength();
}

void TheoraStreamDecoder::scanLength() {
  // The last granule position of the video stream sits in one of the final pages.
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName_.c_str(), "rb"));
  // Failure here is not an error: numFrames_ just stays 0.
  if (!file) return;
  std::fseek(file.get(), 0, SEEK_END);
  const long size = std::ftell(file.get());
  ogg_int64_t lastGranule = -1;
  // Looks at the last 64 KiB, then 256 KiB, 1 MiB and so on until a granule position turns up or
  // the whole file was covered. A 100000-byte file is read from 34464 first, then from 0.
  for (long tail = kTailScan; lastGranule < 0; tail *= 4) {
    const long start = size > tail ? size - tail : 0;
    std::fseek(file.get(), start, SEEK_SET);
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    for (;;) {
      ogg_page page;
      const int result = ogg_sync_pageout(&sync, &page);
      if (result > 0) {
        // A page on which no packet ends has granule position -1 and is passed over. Later pages
        // overwrite earlier ones, so the last valid position wins.
        if (ogg_page_serialno(&page) == state_->videoStream.serialno &&
            ogg_page_granulepos(&page) >= 0)
          lastGranule = ogg_page_granulepos(&page);
        continue;
      }
      // Expected on the first bytes, as start usually falls in the middle of a page.
      if (result < 0) continue;
      char* buffer = ogg_sync_buffer(&sync, kReadBlock);
      const size_t got = std::fread(buffer, 1, kReadBlock, file.get());
      if (got == 0) break;
      ogg_sync_wrote(&sync, static_cast<long>(got));
    }
    ogg_sync_clear(&sync);
    if (start == 0) break;
  }
  if (lastGranule < 0) return;
  // A damaged last page must not give a negative or overflowing length.
  const ogg_int64_t frames = th_granule_frame(state_->decoder, lastGranule) + 1;
  // Frame indexes start at 0, hence the added 1: a last index of 749 gives 750 frames.
  numFrames_ = frames < 0 ? 0 : (frames > INT_MAX ? INT_MAX : static_cast<int>(frames));
}

int TheoraStreamDecoder::getWidth() const { return static_cast<int>(state_->info.pic_width); }

int TheoraStreamDecoder::getHeight() const { return static_cast<int>(state_->info.pic_height); }

double TheoraStreamDecoder::getFps() const {
  // The division cannot be by zero, as rewind rejects such headers. 30000 / 1001 gives about
  // 29.97.
  return static_cast<double>(state_->info.fps_numerator) / state_->info.fps_denominator;
}

int TheoraStreamDecoder::getNumFrames() const { return numFrames_; }

bool TheoraStreamDecoder::hasAudio() const { return state_->haveAudio; }

int TheoraStreamDecoder::getAudioChannels() const {
  return state_->haveAudio ? state_->vorbisInfo.channels : 0;
}

int TheoraStreamDecoder::getAudioFrequency() const {
  return state_->haveAudio ? static_cast<int>(state_->vorbisInfo.rate) : 0;
}

// Takes effect with the next page decodeFrame pulls; sound pages already queued stay. The flag
// lives outside State, so it survives a rewind.
void TheoraStreamDecoder::setAudioEnabled(bool enabled) { audioEnabled_ = enabled; }

bool TheoraStreamDecoder::decodeFrame(TheoraVideoFrame& frame, int outputMode) {
  State& s = *state_;
  for (;;) {
    ogg_packet packet;
    const int got = ogg_stream_packetout(&s.videoStream, &packet);
    if (got < 0) continue;  // a gap in the stream: the next packet follows it
    if (got > 0) {
      ogg_int64_t granule = -1;
      const int result = th_decode_packetin(s.decoder, &packet, &granule);
      // TH_DUPFRAME means the packet repeats the previous picture; it is still written out, with
      // its own number and time.
      if (result != 0 && result != TH_DUPFRAME) continue;  // damaged packet: skip it
      th_ycbcr_buffer planes;
      if (th_decode_ycbcr_out(s.decoder, planes) != 0) continue;
      // Bit 0 set means full-width chroma and bit 1 full-height: 4:2:0 is 0 and gives 1, 1; 4:2:2
      // is 2 and gives 1, 0; 4:4:4 is 3 and gives 0, 0.
      const int hdec = !(s.info.pixel_fmt & 1);
      const int vdec = !(s.info.pixel_fmt & 2);
      TheoraPicture picture;
      for (int i = 0; i < 3; ++i) {
        picture.planes[i].data = planes[i].data;
        picture.planes[i].stride = planes[i].stride;
      }
      picture.chromaShiftX = hdec;
      picture.chromaShiftY = vdec;
      picture.x = static_cast<int>(s.info.pic_x);
      picture.y = static_cast<int>(s.info.pic_y);
      // The smaller size is used so that the converter writes no more columns or rows than the
      // frame has.
      picture.width = frame.getWidth() < getWidth() ? frame.getWidth() : getWidth();
      picture.height = frame.getHeight() < getHeight() ? frame.getHeight() : getHeight();
      theoraConvertPicture(picture, outputMode, frame.getBuffer(), frame.getStride() * 3);
      const int number =
          granule >= 0 ? static_cast<int>(th_granule_frame(s.decoder, granule)) : s.framesOut;
      // Fallback numbering continues from the last number given: after frame 41, a packet without
      // a position becomes 42.
      s.framesOut = number + 1;
      frame.setFrameNumber(number, static_cast<float>(number / getFps()));
      return true;
    }
    // Checked only once the queue is empty, so packets from the final page are still decoded.
    if (ogg_stream_eos(&s.videoStream)) return false;
    if (!s.pumpPage(audioEnabled_)) return false;
  }
}

bool TheoraStreamDecoder::decodeAudio(std::vector<float>& samples) {
  State& s = *state_;
  if (!s.haveAudio) return false;
  for (;;) {
    float** pcm = nullptr;
    // Output left from earlier packets is handed out before another is decoded. The count is per
    // channel: 1024 frames of stereo append 2048 floats, ordered left, right, left, right.
    const int frames = vorbis_synthesis_pcmout(&s.dsp, &pcm);
    if (frames > 0) {
      const int channels = s.vorbisInfo.channels;
      const size_t start = samples.size();
      samples.resize(start + static_cast<size_t>(frames) * channels);
      float* out = samples.data() + start;
      for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) *out++ = pcm[c][i];
      // Marks the samples as used; without it the next call would return them again.
      vorbis_synthesis_read(&s.dsp, frames);
      return true;
    }
    ogg_packet packet;
    const int got = ogg_stream_packetout(&s.audioStream, &packet);
    if (got < 0) continue;
    if (got > 0) {
      // A packet that fails to decode is skipped. Even a good one may yield no samples, as the
      // first block only primes the overlap with the next, so the loop goes round again.
      if (vorbis_synthesis(&s.block, &packet) == 0) vorbis_synthesis_blockin(&s.dsp, &s.block);
      continue;
    }
    if (ogg_stream_eos(&s.audioStream)) return false;
    // Keeps sound pages whatever setAudioEnabled says, since the caller is asking for sound; video
    // pages met on the way are queued for decodeFrame.
    if (!s.pumpPage(true)) return false;
  }
}
