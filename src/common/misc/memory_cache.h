// Caches in memory, and a registry that clears them by type. One thread uses them at a time.
#pragma once

#include "platform/mfc/array.h"

class CQXMemoryCache {
 public:
  virtual ~CQXMemoryCache() = default;
  virtual void ClearCache() = 0;

  int GetType() const { return m_nType; }

 private:
  int m_nType = 2;
};

// Does not own the caches: remove one before destroying it.
class CQXMemoryCacheManager {
 public:
  virtual ~CQXMemoryCacheManager() = default;

  // Return 1, or 0 when the cache was registered already, or was not, and nothing changed.
  int AddCache(CQXMemoryCache* cache);
  int RemoveCache(CQXMemoryCache* cache);

  // Goes through the caches in the order of their registration.
  void ClearCachesOfType(int type);

 private:
  int IndexOf(const CQXMemoryCache* cache) const;

  CArray<CQXMemoryCache*, CQXMemoryCache*&> m_caches;
};
