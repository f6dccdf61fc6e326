#include "net/http_request.h"
#include "net/http_transfer.h"
#include "support/served.h"

namespace {

using testing::FieldsAre;

constexpr char kForm[] = "application/x-www-form-urlencoded";

using Http = Served;

TEST_F(Http, EachKindOfRequestLooksRightOnTheWire) {
  const CString url = Url("/p").c_str();
  CStringArray names, values;
  for (const char* name : {"a", "b"}) names.Add(name);
  for (const char* value : {"1", "x/y", "ignored"}) values.Add(value);
  CString response;
  std::string raw = "before ";
  EXPECT_EQ(HttpGetQuery(url, "", response), 1);
  EXPECT_EQ(HttpGetWithParams(url, names, values, response), 1);
  EXPECT_EQ(HttpPostWithParams(url, names, values, response), 1);
  EXPECT_EQ(HttpPostWithParams(url, CStringArray(), values, response), 1);
  EXPECT_TRUE(SendHttpRequest(url, JIN " \0cut"s, response));
  EXPECT_EQ(HttpPostJson(Url("/p", "service.test"), "{}", &raw, 10), CURLE_OK);
  EXPECT_THROW(HttpGetWithParams(url, values, names, response), CInvalidArgException);

  EXPECT_THAT(Requests(),
              ElementsAre(FieldsAre("GET /p?", "", ""), FieldsAre("GET /p?a=1&b=x/y", "", ""),
                          FieldsAre("POST /p", kForm, "a=1&b=x/y"), FieldsAre("POST /p", kForm, ""),
                          FieldsAre("POST /p", kForm, JIN " "),
                          FieldsAre("POST /p", "application/json", "{}")));
  EXPECT_EQ(raw, "before ok");
  EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(Http, AnyAnswerIsASuccessAndNoRedirectIsFollowed) {
  Answer("page\0cut"s);
  for (const char* path : {"/status-404", "/status-302"}) {
    CString response;
    EXPECT_EQ(HttpGetQuery(Url(path).c_str(), "", response), 1);
    EXPECT_EQ(response, "page");
  }
  EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(Http, AFailureIsLoggedWithItsCodeAndLeavesTheResponse) {
  CString response = "before";
  EXPECT_EQ(HttpGetQuery("http://nobody.invalid", "", response), 0);
  EXPECT_FALSE(SendHttpRequest(kDeadUrl, "body", response));
  EXPECT_EQ(response, "before");
  EXPECT_THAT(Log(), ElementsAre("SendHttpRequest Error:,6", "SendHttpRequest Error:,7"));

  std::string raw;
  EXPECT_EQ(HttpGet(Url("/silent"), &raw, 1), CURLE_OPERATION_TIMEDOUT);
}

TEST_F(Http, ADownloadSucceedsOnlyWithTheWholeFile) {
  const std::string content = '\0' + RandomBytes(100000);
  Answer(content);
  EXPECT_EQ(HttpDownloadFile(Url().c_str(), Path("file")), 0);
  EXPECT_TRUE(Read("file") == content);

  Answer("short");
  Shell("ln -s /dev/full full");
  EXPECT_EQ(HttpDownloadFile(Url().c_str(), Path("full")), -1);
  EXPECT_EQ(HttpDownloadFile(Url().c_str(), Path("no/folder")), -1);
  EXPECT_EQ(HttpDownloadFile(Url("/status-400").c_str(), Path("file")), -1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(HttpDownloadFile(kDeadUrl, Path("file")), -1);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::StartsWith("curl_easy_perform() failed: "));

  CString response;
  EXPECT_EQ(HttpGetQuery(Url().c_str(), "", response), 1) << "libcurl is still initialised";
}

}  // namespace
