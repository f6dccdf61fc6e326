#include "platform/ini_text.h"

#include <algorithm>

#include "platform/win32.h"

namespace {

using std::string_view;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

string_view Trim(string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

string_view Unquote(string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                      (value.front() == '"' || value.front() == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

bool SameName(string_view a, string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  bool isSecondByte = false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && (isSecondByte || lower(a[i]) != lower(b[i]))) return false;
    isSecondByte = !isSecondByte && IsDBCSLeadByte(a[i]);
  }
  return true;
}

// Removes the first line from `text` and returns it without its line end.
string_view TakeLine(string_view& text) {
  string_view line = text.substr(0, text.find('\n'));
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

std::optional<string_view> SectionOf(string_view trimmedLine) {
  if (!trimmedLine.starts_with('[')) return std::nullopt;
  const size_t close = trimmedLine.rfind(']');
  if (close == string_view::npos) return std::nullopt;
  return Trim(trimmedLine.substr(1, close - 1));
}

// Returns what follows the section's header line.
std::optional<string_view> FindSection(string_view text, string_view section) {
  while (!text.empty()) {
    const auto name = SectionOf(Trim(TakeLine(text)));
    if (name && SameName(*name, section)) return text;
  }
  return std::nullopt;
}

struct Entry {
  string_view key, value;
};

// Removes lines from `body` up to the next entry. Returns nothing at the end of the section.
std::optional<Entry> TakeEntry(string_view& body) {
  while (!body.empty()) {
    const string_view line = Trim(TakeLine(body));
    if (SectionOf(line)) break;
    const size_t equals = line.find('=');
    if (equals != string_view::npos && line.front() != ';') {
      return Entry{Trim(line.substr(0, equals)), line.substr(equals + 1)};
    }
  }
  return std::nullopt;
}

void AppendLines(std::string& out, string_view text) {
  while (!text.empty()) out.append(TakeLine(text)).append("\r\n");
}

}  // namespace

std::optional<string_view> FindIniValue(string_view text, string_view section, string_view key) {
  string_view body = FindSection(text, section).value_or("");
  while (const auto entry = TakeEntry(body)) {
    if (SameName(entry->key, key)) return Unquote(Trim(entry->value));
  }
  return std::nullopt;
}

std::vector<string_view> FindIniKeys(string_view text, string_view section) {
  std::vector<string_view> keys;
  string_view body = FindSection(text, section).value_or("");
  while (const auto entry = TakeEntry(body)) {
    if (!entry->key.empty()) keys.push_back(entry->key);
  }
  return keys;
}

std::string WithIniValue(string_view text, string_view section, string_view key,
                         string_view value) {
  // The new line goes between `before` and `after`: in place of the key's line, else after the
  // section's last entry, else into a new section at the end.
  const std::optional<string_view> found = FindSection(text, section);
  string_view body = found.value_or("");
  string_view after = body;
  string_view before = text.substr(0, text.size() - after.size());
  while (const auto entry = TakeEntry(body)) {
    after = body;
    if (SameName(entry->key, key)) {
      key = entry->key;
      before = text.substr(0, text.rfind('\n', key.data() - text.data()) + 1);
      break;
    }
    before = text.substr(0, text.size() - after.size());
  }

  std::string result;
  AppendLines(result, before);
  if (!found) result.append("[").append(section).append("]\r\n");
  result.append(key).append("=").append(value).append("\r\n");
  AppendLines(result, after);
  return result;
}
