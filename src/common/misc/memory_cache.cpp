#include "common/misc/memory_cache.h"

int CQXMemoryCacheManager::AddCache(CQXMemoryCache* cache) {
  if (IndexOf(cache) >= 0) return 0;
  m_caches.Add(cache);
  return 1;
}

int CQXMemoryCacheManager::RemoveCache(CQXMemoryCache* cache) {
  const int index = IndexOf(cache);
  if (index < 0) return 0;
  m_caches.RemoveAt(index);
  return 1;
}

// By index, because a cache may change the registry while it clears itself.
void CQXMemoryCacheManager::ClearCachesOfType(int type) {
  for (int i = 0; i < m_caches.GetSize(); ++i) {
    if (m_caches[i]->GetType() == type) m_caches[i]->ClearCache();
  }
}

int CQXMemoryCacheManager::IndexOf(const CQXMemoryCache* cache) const {
  for (int i = 0; i < m_caches.GetSize(); ++i) {
    if (m_caches[i] == cache) return i;
  }
  return -1;
}
