/*
 * Checks external links and queues the good ones for the backend. OpenURL asks IsOpenableLink
 * first, then needs a running engine, and appends the link to that engine's frame output. Either
 * refusal logs a warning and returns false.
 */
#include "platform/application.h"

#include <cctype>
#include <string>

#include "platform/engine.h"
#include "platform/frame_output.h"
#include "platform/log.h"

namespace {

constexpr size_t kMaxLinkLength = 2048;

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool IsHex(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Unreserved and reserved characters of a URL, plus '%' for escapes; the
// quote ' is left out, as a link we hand on never needs it unescaped.
bool IsUrlCharacter(char c) {
  if (std::isalnum(static_cast<unsigned char>(c))) return true;
  return std::string_view("-._~:/?#[]@!$&()*+,;=%").find(c) != std::string_view::npos;
}

}  // namespace

bool Application::IsOpenableLink(std::string_view url) {
  if (url.empty() || url.size() > kMaxLinkLength) return false;
  size_t schemeEnd;
  if (StartsWithNoCase(url, "https://"))
    schemeEnd = 8;
  else if (StartsWithNoCase(url, "http://"))
    schemeEnd = 7;
  else
    return false;
  for (size_t i = 0; i < url.size(); ++i) {
    if (!IsUrlCharacter(url[i])) return false;
    // An escape needs two hex digits after the '%'; one cut short at the end, such as "%4", fails
    // the size test before anything past the end is read.
    if (url[i] == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2])))
      return false;
  }
  std::string_view rest = url.substr(schemeEnd);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // Drops user info before the host. Without an '@', rfind gives npos, and npos + 1 wraps to 0,
  // which keeps the whole authority.
  std::string_view host = authority.substr(authority.rfind('@') + 1);
  return !host.empty() && host.front() != '-' && host.front() != ':';
}

bool Application::OpenURL(std::string_view url) {
  if (!IsOpenableLink(url)) {
    // A refused link can have any length and any bytes, so the log gets at most 200 characters,
    // with unprintable ones shown as '?'.
    std::string shown(url.substr(0, 200));
    for (char& c : shown)
      if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
    Log::Warning("link refused, not a plain http or https address: \"" + shown + "\"");
    return false;
  }
  if (!Engine::HasCurrent()) {
    Log::Warning("link not opened, no engine is running: " + std::string(url));
    return false;
  }
  Engine::Current().output().linksOpened.emplace_back(url);
  return true;
}
