#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "platform/owned.h"
#include "platform/posix/handle.h"
#include "platform/posix/text.h"

namespace {

struct Search : HandleObject {
  // The folder, ready for a name to follow, and the names not yet handed out, last first.
  std::string folder;
  std::vector<std::string> names;
};

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; }

bool MatchesWildcards(std::u16string_view mask, std::u16string_view name) {
  // On a mismatch, the last "*" takes one character more.
  size_t m = 0, n = 0, star = mask.npos, afterStar = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == u'*') {
      star = m++;
      afterStar = n;
    } else if (m < mask.size() && (mask[m] == u'?' || Lower(mask[m]) == Lower(name[n]))) {
      ++m;
      ++n;
    } else if (star != mask.npos) {
      m = star + 1;
      n = ++afterStar;
    } else {
      return false;
    }
  }
  return mask.find_first_not_of(u'*', m) == mask.npos;
}

// As on Windows, a closing ".*" also matches a name without an extension.
bool Matches(std::u16string_view mask, std::u16string_view name) {
  return MatchesWildcards(mask, name) ||
         (mask.ends_with(u".*") && MatchesWildcards(mask.substr(0, mask.size() - 2), name));
}

std::vector<std::string> MatchingNames(const std::string& folder, const std::string& mask) {
  std::vector<std::string> names;
  const std::u16string wideMask = DecodeText(CP_UTF8, mask);
  const Owned<DIR, closedir> listing(opendir((folder + ".").c_str()));
  while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
    if (Matches(wideMask, DecodeText(CP_UTF8, entry->d_name))) names.emplace_back(entry->d_name);
  }
  return names;
}

}  // namespace

HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* entry) {
  const std::string path = ToKernelPath(pattern);
  auto search = std::make_unique<Search>();
  search->folder = path.substr(0, path.rfind('/') + 1);
  search->names = MatchingNames(search->folder, path.substr(search->folder.size()));
  std::sort(search->names.rbegin(), search->names.rend());
  return FindNextFileA(search->AsHandle(), entry) ? search.release()->AsHandle()
                                                  : INVALID_HANDLE_VALUE;
}

BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATAA* entry) {
  Search& search = ObjectOf<Search>(handle);
  if (search.names.empty()) return FALSE;
  const std::string& name = search.names.back();
  struct stat status;
  const bool isFolder =
      stat((search.folder + name).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
  *entry = {isFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL, {}};
  FromKernelPath(name).copy(entry->cFileName, MAX_PATH - 1);
  search.names.pop_back();
  return TRUE;
}

BOOL FindClose(HANDLE search) { return CloseHandle(search); }
