#include "common/split.h"

namespace {

std::vector<CString> AllPieces(const CString& text, const CString& separator) {
  std::vector<CString> pieces;
  int start = 0;
  for (int at; (at = text.Find(separator, start)) >= 0; start = at + separator.GetLength()) {
    pieces.push_back(text.Mid(start, at - start));
  }
  pieces.push_back(text.Mid(start));
  return pieces;
}

std::vector<CString> PiecesWithoutEmptyTail(const CString& text, const CString& separator) {
  std::vector<CString> pieces = AllPieces(text, separator);
  if (pieces.size() > 1 && pieces.back().IsEmpty()) pieces.pop_back();
  return pieces;
}

CString TextOf(char c) { return CString(std::string_view(&c, 1)); }

}  // namespace

void SplitString(const CString& text, CStringArray& parts, const CString& separator) {
  // Split first: `text` may be one of the parts.
  const std::vector<CString> pieces = PiecesWithoutEmptyTail(text, separator);
  parts.RemoveAll();
  for (const CString& piece : pieces) parts.Add(piece);
}

void SplitStringByChar(const CString& text, CStringArray& parts, char separator) {
  SplitString(text, parts, TextOf(separator));
}

void SplitStringToVector(const CString& text, std::vector<std::string>& parts,
                         const CString& separator) {
  parts.clear();
  for (const CString& piece : PiecesWithoutEmptyTail(text, separator)) {
    parts.emplace_back(piece.GetString());
  }
}

void SplitStringByCharToVector(const CString& text, std::vector<std::string>& parts,
                               char separator) {
  SplitStringToVector(text, parts, TextOf(separator));
}

int SplitStringAppend(const CString& text, const CString& separator, CStringArray& parts) {
  std::vector<CString> pieces;
  const int result = SplitStringAppendToVector(text, separator, pieces);
  for (const CString& piece : pieces) parts.Add(piece);
  return result;
}

int SplitStringAppendToVector(const CString& text, const CString& separator,
                              std::vector<CString>& parts) {
  if (text.IsEmpty()) return 0;
  for (CString& piece : AllPieces(text, separator)) parts.push_back(std::move(piece));
  return 1;
}
