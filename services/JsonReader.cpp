/*
 * Downloads a JSON list of key and value records, copies the known keys into the facade's static
 * settings and opens the update popup when the given version is newer than the running one. awake
 * fixes the running version and the address before start launches the download routine, which
 * passes the body to ApplyDocument. All records are read before the first setting is written, so
 * an unreadable document changes nothing. request_ is set while a download is pending and tells
 * onDestroy whether there is one to abort.
 */
#include "services/JsonReader.h"

#include <cctype>

#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/JsonNode.h"
#include "services/AdController.h"
#include "services/OncePerLaunch.h"

namespace {

std::string trim(const std::string& s) {
  // The range a to b shrinks from both ends and never crosses, so text of blanks alone gives an
  // empty string. The casts to unsigned char matter because isspace is undefined for negative
  // values.
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Dotted numeric parts; none when a part is empty or not all digits (or too long to be a number).
std::optional<std::vector<long long>> versionParts(const std::string& text) {
  const std::string v = trim(text);
  if (v.empty()) return std::nullopt;
  std::vector<long long> parts;
  size_t from = 0;
  while (true) {
    const size_t dot = v.find('.', from);
    const std::string part = v.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
    // Empty parts reject "1..2" and ".5". The limit of 12 digits keeps stoll below within the
    // range of long long, so it cannot throw.
    if (part.empty() || part.size() > 12) return std::nullopt;
    for (char c : part)
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    parts.push_back(std::stoll(part));
    if (dot == std::string::npos) break;
    // After a trailing dot, as in "1.", this equals the length; the next round then finds an empty
    // part and rejects the text.
    from = dot + 1;
  }
  return parts;
}

}  // namespace

void JsonReader::awake() {
  _instance = this;
  appVersion = plat::Application::version();
  // An address already set on the component wins over the one from the device settings.
  if (Json_MGameUrl.empty()) Json_MGameUrl = plat::DeviceServices::current().settings().remoteSettingsAddress();
}

namespace {
const char* kJob = "remote settings";
}  // namespace

void JsonReader::start() {
  if (!OncePerLaunch::current().first(kJob)) return;  // read once per launch
  startRoutine(DownloadGameData());
}

void JsonReader::onDestroy() {
  // A null request means no download is pending, so a finished read keeps its once-per-launch
  // mark.
  if (!request_) return;
  request_->abort();
  request_.reset();
  // The aborted download delivered nothing, so its mark is removed and a later reader in this
  // launch may try again.
  if (auto* launch = gameObject().runtime().findModule<OncePerLaunch>()) launch->forget(kJob);
}

plat::Routine JsonReader::DownloadGameData() {
  co_await plat::endOfFrame();
  // The request is released when the routine ends, however it ends.
  std::shared_ptr<plat::HttpRequest> request = plat::DeviceServices::current().http().get(Json_MGameUrl);
  request_ = request;
  const plat::HttpRequest* pending = request.get();  // the predicate owns nothing: the routine holds the request
  co_await plat::waitUntil([pending] { return pending->isDone(); });
  // Cleared before the result is examined: from here onDestroy neither aborts nor forgets the job,
  // so a failed download also counts as this launch's read.
  request_.reset();
  if (request->result() != plat::HttpResult::Success) {
    plat::Log::error("JsonReader: remote settings not read from '", plat::HttpRequest::loggable(Json_MGameUrl),
                     "': ", request->error(), "; defaults kept");
    co_return;
  }
  ApplyDocument(request->body());
}

std::optional<std::vector<JsonReader::Record>> JsonReader::ReadRecords(const std::string& body, std::string& why) {
  const plat::JsonNode root = plat::JsonNode::parse(body);
  if (!root.valid()) {
    why = "not JSON: " + root.error();
    return std::nullopt;
  }
  if ((root.kind() != plat::JsonKind::Object && root.kind() != plat::JsonKind::Array) || root.size() == 0) {
    why = "no record list";
    return std::nullopt;
  }
  // Only the first entry is used, whatever its name: {"data":[{"mkey":"fbbtn","mvalues":"1"}]}
  // yields the single record fbbtn = 1.
  const plat::JsonNode list = root.at(0);
  if (list.kind() != plat::JsonKind::Array && list.kind() != plat::JsonKind::Object) {
    why = "the first entry is not a list of records";
    return std::nullopt;
  }
  std::vector<Record> records;
  for (size_t i = 0; i < list.size(); ++i) {
    const plat::JsonNode rec = list.at(i);
    const plat::JsonNode key = rec.member("mkey");
    const plat::JsonNode value = rec.member("mvalues");
    // One malformed record rejects the whole document, so settings are not applied in part. The
    // key must also be non-null, while the value only has to be valid.
    if (rec.kind() != plat::JsonKind::Object || !key.valid() || !value.valid() || key.isNull()) {
      why = "record " + std::to_string(i) + " has no \"mkey\" and \"mvalues\"";
      return std::nullopt;
    }
    records.emplace_back(key.text(), value.text());
  }
  return records;
}

bool JsonReader::ApplyDocument(const std::string& body) {
  std::string why;
  const auto records = ReadRecords(body, why);
  if (!records) {
    plat::Log::error("JsonReader: remote settings unreadable (", why, "); defaults kept");
    return false;
  }
  const std::pair<const char*, std::string*> targets[] = {
      {"AppVersion", &AdController::AppVersion}, {"IosAppVersion", &AdController::IosAppVersion},
      {"showlbbtns", &AdController::showlbbtns}, {"fbbtn", &AdController::fbbtn},
      {"IsLandscape", &AdController::_islandscape}};
  bool versionGiven = false;
  for (const auto& [key, value] : *records) {
    plat::Log::info("JsonReader: ", key, " = ", value);
    // Unknown keys are logged but match no target. When a key occurs twice, the later record
    // overwrites the earlier one.
    for (const auto& [name, target] : targets) {
      if (key != name) continue;
      *target = value;
      if (target == &AdController::AppVersion) versionGiven = true;
    }
  }
  // Compared after the loop, so the last version given counts. Without the flag, a document
  // lacking that key would be judged by whatever the static setting already held.
  if (versionGiven && IsNewerVersion(AdController::AppVersion, appVersion)) OpenUpdatePopup();
  return true;
}

std::optional<int> JsonReader::CompareVersions(const std::string& a, const std::string& b) {
  auto pa = versionParts(a), pb = versionParts(b);
  if (!pa || !pb) return std::nullopt;
  // The shorter version is padded with zeros, so "1.2" equals "1.2.0". Parts compare as numbers:
  // "1.10" is above "1.9" because 10 > 9.
  const size_t n = std::max(pa->size(), pb->size());
  for (size_t i = 0; i < n; ++i) {
    const long long x = i < pa->size() ? (*pa)[i] : 0, y = i < pb->size() ? (*pb)[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

bool JsonReader::IsNewerVersion(const std::string& remote, const std::string& running) {
  const auto c = CompareVersions(remote, running);
  // A version that cannot be read gives no comparison and counts as not newer, so text such as
  // "1.2b" opens no popup.
  return c && *c > 0;
}

void JsonReader::OpenUpdatePopup() {
  if (!AppUpdatePopup) {
    plat::Log::warning("JsonReader: a newer version is out but there is no update popup");
    return;
  }
  AppUpdatePopup->setActive(true);
}
