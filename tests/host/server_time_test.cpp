#include "support/peer.h"
#include "support/served.h"

namespace {

class ServerTime : public Served {
 protected:
  ServerTime() { Answer("<ServerTime>2020-08-13 10:20:30</ServerTime>"); }

  // Returns the result and the day count, which begins as -7.
  std::string Ask(const std::string& steps, const std::string& setup = "") {
    Write("error.log", "");
    EXPECT_EQ(RunHost("load " + steps + " print-server-time", setup), 0);
    return LinesOf(Read("host.out")).at(0);
  }

  // Brings every request, to whatever host, to our server.
  const std::string m_proxy = "export http_proxy=" + Url();
  const std::string m_failedLine = Ansi("发送检测是否变动不成功!发送失败  ,1000");
};

TEST_F(ServerTime, IsTheSameInEveryTimeZone) {
  Configure("", "", "UpdateNetUrl=" + Url("/prefix"));
  for (const char* zone : {"CST-8", "EST5EDT", "Europe/Berlin"}) {
    EXPECT_EQ(Ask("configure", "export TZ="s + zone), "0 3512") << zone;
  }
  EXPECT_EQ(Requests().at(0).line, "GET /prefix/GetTVRockAlter.aspx?");
}

TEST_F(ServerTime, WithoutAConfigurationTheBuildsUrlIsAsked) {
  const std::string url = peer::Setting("ServerDateUrl");
  if (!url.starts_with("http:")) GTEST_SKIP() << "our proxy speaks plain HTTP only";
  EXPECT_EQ(Ask("", m_proxy), "0 3512");
  EXPECT_THAT(Requests().at(0).line, testing::StartsWith("GET " + url));
  EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(ServerTime, AFailedRequestGivesFourAndAnUnusableAnswerFive) {
  Configure("", "", "UpdateNetUrl="s + kDeadUrl);
  EXPECT_EQ(Ask("configure"), "4 -7");
  EXPECT_THAT(Log(), ElementsAre(testing::_, "SendHttpRequest Error:,7", m_failedLine));

  Configure("", "", "UpdateNetUrl=" + Url("/status-500"));
  Answer("an error page");
  EXPECT_EQ(Ask("configure"), "5 -7");
  EXPECT_EQ(Log().size(), 1u);
}

TEST_F(ServerTime, AnUnreadableUrlContactsNobody) {
  for (const bool fileExists : {false, true}) {
    if (fileExists) Configure("", "");
    EXPECT_EQ(Ask("configure", m_proxy), "4 -7");
    EXPECT_THAT(Log(), ElementsAre("./config.ini,1", Ansi("读取ini配置文件失败！./config.ini,1000"),
                                   "SendHttpRequest Error:,3", m_failedLine));
  }
  EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(ServerTime, ReadsAnAnswerInUtf8) {
  Configure("", "", "UpdateNetUrl=" + Url());
  for (const char* answer : {"\xEF\xBB\xBF<ServerTime>2020-08-13</ServerTime>",
                             "<ServerTime>2020-08-13 星期四</ServerTime>"}) {
    Answer(answer);
    EXPECT_EQ(Ask("configure"), "0 3512") << answer;
  }
}

TEST_F(ServerTime, ReadsTheFirstMebibyteOfAnEndlessAnswer) {
  Configure("", "", "UpdateNetUrl=" + Url("/endless"));
  const std::string element = "<ServerTime>2020-08-13</ServerTime>";
  const std::string filler((1 << 20) - element.size(), 'x');
  Answer(filler + element);
  EXPECT_EQ(Ask("configure"), "0 3512");
  Answer(filler + "x" + element);
  EXPECT_EQ(Ask("configure"), "5 -7");
}

}  // namespace
