// Splitting a text at a separator. A separator is found only where a character begins, and an empty
// one nowhere. Any thread may call these functions.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/array.h"

// Replace the content of `parts` with the pieces. Empty pieces are kept, except one after the last
// separator. A text without the separator, the empty text included, is one piece.
void SplitString(const CString& text, CStringArray& parts, const CString& separator);
void SplitStringByChar(const CString& text, CStringArray& parts, char separator);
void SplitStringToVector(const CString& text, std::vector<std::string>& parts,
                         const CString& separator);
void SplitStringByCharToVector(const CString& text, std::vector<std::string>& parts,
                               char separator);

// Append every piece to `parts`, an empty last one too, and return 1. The empty text appends
// nothing and gives 0.
int SplitStringAppend(const CString& text, const CString& separator, CStringArray& parts);
int SplitStringAppendToVector(const CString& text, const CString& separator,
                              std::vector<CString>& parts);
