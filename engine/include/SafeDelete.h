#ifndef KGE_SAFE_DELETE_H
#define KGE_SAFE_DELETE_H

// Deletes an owned object through its virtual destructor and nulls the owner's pointer.
template <typename T>
void safeDelete(T*& pointer) {
  if (pointer) {
    delete pointer;
    pointer = nullptr;
  }
}

#endif
