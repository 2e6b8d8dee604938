#ifndef KRV_WIDGETS_JOURNAL_POP_UP_LISTENER_H
#define KRV_WIDGETS_JOURNAL_POP_UP_LISTENER_H

// Told by a journal pop-up how it went; the scene then opens the journal, pulses the
// journal button or shows the entry's video.
class JournalPopUpListener {
 public:
  virtual ~JournalPopUpListener() = default;
  // The picture has grown in.
  virtual void onJournalPopUpOpened(int entryId, int journalId) = 0;
  // The pop-up is gone.
  virtual void onJournalPopUpClosed(int entryId) = 0;
  // The player closed a pop-up whose entry has a video; nothing else follows.
  virtual void onJournalPopUpVideo(int videoId) { (void)videoId; }
};

#endif
