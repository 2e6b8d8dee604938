#ifndef KGE_ADVENTURE_RESTORE_POINT_H
#define KGE_ADVENTURE_RESTORE_POINT_H

#include <map>

class AdventureLocation;
class Buffer;

// One player's saved state of every location: a buffer per location id holding exactly
// what that location's save wrote.
class RestorePoint {
 public:
  RestorePoint() = default;
  ~RestorePoint();
  RestorePoint(const RestorePoint&) = delete;
  RestorePoint& operator=(const RestorePoint&) = delete;

  // A fresh buffer for every journey location whose file exists and loads.
  void buildFromJourney();
  // Rewrites the location's buffer; a location without one is not saved.
  void saveLocation(AdventureLocation* location);
  // Fills the location from its buffer; without one it stays as made.
  void restoreLocation(AdventureLocation* location);

  Buffer* getBuffer(int locationId) const;
  int getSize() const { return static_cast<int>(buffers_.size()); }

  // Count, then per entry the id and the bytes as a length-prefixed block.
  void save(Buffer& buffer) const;
  // Replaces everything held. Counts and lengths from a damaged file are limited to the
  // bytes that are really there.
  void load(Buffer& buffer);

 private:
  void clear();
  void store(int locationId, Buffer* buffer);

  std::map<int, Buffer*> buffers_;  // owned
};

#endif
