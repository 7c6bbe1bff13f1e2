#pragma once
// ScriptedAddressOpener: records the addresses it is asked to open ("open").
#include "platform/services/AddressOpener.h"
#include "platform/services/CallLog.h"

namespace plat {

class ScriptedAddressOpener : public AddressOpener {
 public:
  bool open(const std::string& url) override {
    calls_.record("open", {url});
    return acceptable(url);
  }
  /// The calls recorded so far.
  CallLog& calls() { return calls_; }

 private:
  CallLog calls_;
};

}  // namespace plat
