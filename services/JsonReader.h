#pragma once
// JsonReader: reads the remote settings document once per launch, copies its
// values into AdController's remote statics and opens the update popup when
// the document names a newer version of the game than the running one. A
// failed request, an error status or a document that cannot be read in full
// changes nothing.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"

namespace plat {
class HttpRequest;
}

class JsonReader : public plat::Behaviour {
  PLAT_COMPONENT(JsonReader, plat::Behaviour)

 public:
  /// One record of the document: its "mkey" and the text of its "mvalues".
  using Record = std::pair<std::string, std::string>;

  static inline plat::Ref<JsonReader> _instance;
  std::string Json_MGameUrl;                ///< the document's address with access parameters (settings when empty)
  std::string appVersion;                   ///< the running build's version, taken at creation
  plat::Ref<plat::GameObject> AppUpdatePopup;  ///< the update prompt opened for a newer version

  void awake() override;
  void start() override;                    ///< starts the download, once per launch
  void onDestroy() override;                ///< a download cut short may start again with a later reader
  plat::Routine DownloadGameData();         ///< GET, then ApplyDocument on a successful answer

  /// Reads every record of a document, or none (why says what is wrong) when any part is unreadable.
  static std::optional<std::vector<Record>> ReadRecords(const std::string& body, std::string& why);
  /// Copies the known keys into AdController's statics, later records winning; true when it was readable.
  bool ApplyDocument(const std::string& body);
  /// Compares dotted versions ("1.10" > "1.9", "1.2" = "1.2.0"); none when either is not one.
  static std::optional<int> CompareVersions(const std::string& a, const std::string& b);
  /// Whether remote names a version strictly newer than running (never for a missing or odd one).
  static bool IsNewerVersion(const std::string& remote, const std::string& running);
  /// Shows the update prompt.
  void OpenUpdatePopup();

 private:
  std::shared_ptr<plat::HttpRequest> request_;  // the download in flight, until it is done
};
