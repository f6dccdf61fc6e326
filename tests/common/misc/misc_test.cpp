#include "common/misc/compare_double.h"
#include "common/misc/memory_cache.h"
#include "support/sandbox.h"

namespace {

TEST(CompareDouble, ADifferenceWithinTheToleranceIsNone) {
  EXPECT_EQ(CompareDouble(1, 1.5, 0.5), 0);
  EXPECT_EQ(CompareDouble(1, 2, 0.5), -1);
  EXPECT_EQ(CompareDouble(2, 1, 0.5), 1);
  EXPECT_EQ(CompareDouble(1, 1, -1), 1);
  EXPECT_EQ(CompareDouble(NAN, 1, 1), 1);
}

TEST(MemoryCaches, RegisteredCachesOfTheTypeAreClearedInOrder) {
  static std::string cleared;
  struct Cache : CQXMemoryCache {
    explicit Cache(char letter) : name(letter) {}
    void ClearCache() override { cleared += name; }
    char name;
  } a('a'), b('b'), c('c');
  cleared.clear();
  {
    CQXMemoryCacheManager manager;
    for (Cache* cache : {&a, &b, &c}) EXPECT_EQ(manager.AddCache(cache), 1);
    EXPECT_EQ(manager.AddCache(&a), 0);
    EXPECT_EQ(manager.RemoveCache(&b), 1);
    EXPECT_EQ(manager.RemoveCache(&b), 0);
    manager.ClearCachesOfType(1);
    manager.ClearCachesOfType(2);
  }
  EXPECT_EQ(cleared, "ac");
}

}  // namespace
