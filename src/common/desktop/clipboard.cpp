#include "common/desktop/clipboard.h"

#include <cstring>

#include "platform/owned.h"

namespace {

// Returns 0 when the clipboard cannot be opened or `work` returns false, else how its closing went.
template <typename Work>
int WithClipboard(HWND owner, Work work) {
  if (!OpenClipboard(owner)) return 0;
  try {
    const bool done = work();
    return CloseClipboard() && done;
  } catch (...) {
    CloseClipboard();
    throw;
  }
}

// Empty when the handle is null or cannot be locked.
class CLockedMemory {
 public:
  explicit CLockedMemory(HGLOBAL memory)
      : m_text(memory ? static_cast<char*>(GlobalLock(memory)) : nullptr),
        m_lock(m_text ? memory : nullptr) {}

  char* Text() const { return m_text; }

 private:
  char* const m_text;
  const Owned<void, GlobalUnlock> m_lock;
};

bool Fill(HGLOBAL memory, const CString& text) {
  const CLockedMemory locked(memory);
  return locked.Text() && std::memcpy(locked.Text(), text.GetString(), text.GetLength() + 1);
}

}  // namespace

int SetClipboardText(HWND owner, const CString& text) {
  return WithClipboard(owner, [&] {
    EmptyClipboard();
    Owned<void, GlobalFree> memory(GlobalAlloc(GMEM_MOVEABLE, text.GetLength() + 1));
    if (!Fill(memory.get(), text) || !SetClipboardData(CF_TEXT, memory.get())) return false;
    // The clipboard owns it now.
    memory.release();
    return true;
  });
}

int GetClipboardText(HWND owner, CString& text) {
  text.Empty();
  return WithClipboard(owner, [&] {
    text = CLockedMemory(GetClipboardData(CF_TEXT)).Text();
    return true;
  });
}
