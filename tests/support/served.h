// The fixture for tests that need an HTTP server: see service.py.
#pragma once

#include "support/sandbox.h"

struct Request {
  // As in "GET /page?query".
  std::string line;
  std::string contentType, body;
};

// The soft ids in a report's JSON, in order. That of an ArchivedRun is its number.
std::vector<int> SoftIdsIn(const std::string& json);

class Served : public Hosted {
 protected:
  // Nothing listens there.
  static constexpr char kDeadUrl[] = "http://localhost:1";
  static constexpr char kPassword[] = "00112233445566778899aabbCCDDEEFF";

  Served();

  std::string Url(const std::string& path = "", const std::string& host = "localhost") const;
  void Answer(const std::string& body) const { Write("service/answer", body); }
  std::vector<Request> Requests() const;

  // Writes "config.ini", with kPassword and the application key "APP".
  void Configure(const std::string& backupUrl, const std::string& openApiUrl,
                 const std::string& more = "") const;

  // The lines of archived run `number`, which is reported unless `changes` say otherwise. A value
  // of "error" stands for a missing key.
  static std::string ArchivedRun(int number, IniSection changes = {});
  void Archive(const std::string& count, const std::string& runs) const;

  // Archives the runs 1 to `count`, and leaves an ended one of version "last" for the next load.
  void ArchiveWithEndedRun(int count) const;

 private:
  std::string m_port;
};
