#include "common/desktop/text_size.h"

int GetTextSize(CDC* dc, const CString& text, int* width, int* height) {
  SIZE extent;
  if (!dc || !GetTextExtentPoint32A(dc->m_hAttribDC, text, text.GetLength(), &extent)) return 0;
  *width = extent.cx;
  *height = extent.cy;
  return 1;
}
