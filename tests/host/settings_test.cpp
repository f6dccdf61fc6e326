// The build's settings step, and what it leaves in the product.
#include "crypto/aes_ecb.h"
#include "support/peer.h"
#include "support/sandbox.h"

namespace {

class Settings : public Hosted {
 protected:
  int Generate(const std::string& arguments) {
    return Shell("'" SOURCE_DIR "/scripts/lib/settings' " + arguments + " out.cpp >said 2>&1");
  }
};

TEST_F(Settings, NoPemTextStandsInTheProduct) {
  const std::string product = Read(kLibraryName);
  ASSERT_THAT(product, testing::HasSubstr(peer::Setting("KRVSoftRunUrl")));
  for (const char* name : {"public.pem", "private.pem"}) {
    const std::string pem = peer::SettingsFile(name);
    EXPECT_EQ(product.find(pem.substr(pem.find('\n') + 1, 64)), product.npos);
  }
}

TEST_F(Settings, AChangedKeyOfAnySizeBecomesItsBlob) {
  ASSERT_EQ(Generate("--create s"), 0);
  EXPECT_THAT(Read("said"), testing::HasSubstr("development"));
  Shell(
      "openssl genrsa -out s/private.pem 2048 2>/dev/null;"
      "sed -i 's/^KeyString=.*/KeyString=0123456789012345/' s/settings.txt");
  ASSERT_EQ(Generate("--create s"), 0);
  char* blob = nullptr;
  AesEncryptHex(16, BytesOf("0123456789012345"), Read("s/private.pem").c_str(), &blob);
  EXPECT_THAT(Read("out.cpp"), testing::HasSubstr("kPrivateKeyBlob[] = \"" + Take(blob) + "\""));
}

TEST_F(Settings, AMalformedSettingIsNamed) {
  ASSERT_EQ(Generate("--create good"), 0);
  const std::pair<const char*, const char*> faults[] = {
      {"sed -i 's/^KeyString=./KeyString=x/' settings.txt", "KeyString"},
      {"sed -i /^SoftAppKey/d settings.txt", "SoftAppKey"},
      {"sed -i '/^SoftRunUrl/s,$,/,' settings.txt", "SoftRunUrl"},
      {"echo DateKeyWord=again >>settings.txt", "DateKeyWord"},
      {"cp private.pem public.pem", "public.pem"},
      {"cp public.pem private.pem", "private.pem"},
      {"openssl pkcs8 -topk8 -passout pass: -in ../good/private.pem -out private.pem",
       "private.pem"},
  };
  for (const auto& [fault, name] : faults) {
    Shell("rm -rf bad; cp -r good bad; cd bad; "s + fault);
    EXPECT_NE(Generate("bad"), 0) << fault;
    EXPECT_THAT(Read("said"), testing::HasSubstr(name));
  }
  EXPECT_NE(Generate("missing"), 0);
}

}  // namespace
