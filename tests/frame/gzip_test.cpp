#include "support/sandbox.h"

namespace {

struct Outcome {
  int result;
  // The output on success. Otherwise as long as the capacity value then is.
  std::string data;
};

template <typename Export>
Outcome Call(Export function, const std::string& in, unsigned int capacity) {
  std::string out(capacity, '\0');
  const int result = function(BytesOf(in), in.size(), BytesOf(out), &capacity);
  out.resize(capacity);
  return {result, out};
}

class Gzip : public Hosted {
 protected:
  std::string PackedByGzip(const std::string& data) {
    Write("data", data);
    EXPECT_EQ(Shell("gzip -f data"), 0);
    return Read("data.gz");
  }

  const std::unique_ptr<Library> m_library = Load();
  const std::string m_text = RandomBytes(200000) + std::string(200000, 'a');
};

TEST_F(Gzip, TheGzipProgramReadsWhatWePack) {
  const Outcome packed = Call(m_library->gzipcompress, m_text, m_text.size());
  ASSERT_EQ(packed.result, 0);
  EXPECT_EQ(packed.data.substr(0, 10), "\x1F\x8B\x08\0\0\0\0\0\0\x0B"s);
  Write("ours.gz", packed.data);
  ASSERT_EQ(Shell("gzip -d ours.gz"), 0);
  EXPECT_TRUE(Read("ours") == m_text);
}

TEST_F(Gzip, PackingTellsWhyABufferWasTooSmall) {
  const auto pack = m_library->gzipcompress;
  EXPECT_EQ(Call(pack, "", 100).result, -1);
  EXPECT_EQ(Call(pack, "abc", 0).result, 3);
  const Outcome early = Call(pack, m_text, 100);
  EXPECT_GT(early.result, 0);
  EXPECT_EQ(early.data.size(), 100u);

  const unsigned int size = Call(pack, "abc", 100).data.size();
  EXPECT_EQ(Call(pack, "abc", size).result, 0);
  EXPECT_EQ(Call(pack, "abc", size - 1).result, -1);

  for (const size_t length : {1, 1000, 1000000}) {
    EXPECT_EQ(Call(pack, RandomBytes(length), length + length / 1000 + 32).result, 0) << length;
  }
}

TEST_F(Gzip, WeUnpackWhatTheGzipProgramPacks) {
  const std::string member = PackedByGzip(m_text);
  const unsigned int size = m_text.size();
  const struct {
    const char* name;
    std::string in;
    unsigned int capacity, length;
  } cases[] = {
      {"room to spare", member, size + 1, size},
      {"exact room", member, size, size},
      {"too little room", member, 1000, 1000},
      {"a second member", member + member, 3 * size, size},
      {"other bytes behind", member + "junk", 2 * size, size},
      {"no input", "", 10, 0},
      {"no room", "junk", 0, 0},
  };
  for (const auto& [name, in, capacity, length] : cases) {
    const Outcome unpacked = Call(m_library->gzipdecompress, in, capacity);
    EXPECT_EQ(unpacked.result, 0) << name;
    EXPECT_TRUE(unpacked.data == m_text.substr(0, length)) << name;
  }
}

TEST_F(Gzip, DamagedDataFailAndLeaveTheCapacity) {
  const std::string member = PackedByGzip("some text");
  const auto flipped = [&](size_t fromEnd) {
    std::string copy = member;
    copy[copy.size() - fromEnd] ^= 1;
    return copy;
  };
  std::vector<std::pair<std::string, unsigned int>> cases = {
      {flipped(8), 100},
      {flipped(8), 9},
      {flipped(1), 9},
      {"\x78\x9C\x4B\x04\0\0\x62\0\x62"s, 100},  // "a" with zlib's wrapper
  };
  for (size_t cut = 1; cut < member.size(); ++cut) cases.emplace_back(member.substr(0, cut), 100);
  for (const auto& [in, capacity] : cases) {
    const Outcome unpacked = Call(m_library->gzipdecompress, in, capacity);
    EXPECT_EQ(unpacked.result, -1) << testing::PrintToString(in);
    EXPECT_EQ(unpacked.data.size(), capacity);
  }
}

}  // namespace
