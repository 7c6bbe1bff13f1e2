#pragma once
// ConsentService: the user-messaging consent library: information update with
// request parameters, the consent form shown when required, whether ads may be
// requested, statuses, and a reset of the stored consent.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plat {

/// Consent state of the user.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
/// Whether the privacy options entry point must be offered.
enum class PrivacyOptionsStatus { Unknown, NotRequired, Required };
/// Region forced for testing.
enum class ConsentDebugGeography { Disabled, Eea, NotEea };

/// Test settings of a consent request.
struct ConsentDebugSettings {
  ConsentDebugGeography geography = ConsentDebugGeography::Disabled;  ///< forced region
  std::vector<std::string> testDeviceHashedIds;                       ///< devices the forcing applies to
};

/// Parameters of a consent information update.
struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;  ///< the user is under the age of consent
  ConsentDebugSettings debug;            ///< test settings
};

/// Why an update or form failed.
struct ConsentError {
  int code = 0;         ///< library code
  std::string message;  ///< readable cause
};

class ConsentService {
 public:
  /// Completion of an update or a form: an error, or nothing on success.
  using Callback = std::function<void(const std::optional<ConsentError>&)>;

  virtual ~ConsentService() = default;
  /// Requests the consent information; done runs on the main thread.
  virtual void requestInfoUpdate(const ConsentRequestParameters& params, Callback done) = 0;
  /// Loads and shows the consent form if consent is required; done runs on the main thread when it closes.
  virtual void loadAndShowFormIfRequired(Callback done) = 0;
  /// Whether ads may be requested now.
  virtual bool canRequestAds() const = 0;
  /// The consent state.
  virtual ConsentStatus status() const = 0;
  /// Whether privacy options must be offered.
  virtual PrivacyOptionsStatus privacyOptions() const = 0;
  /// Forgets the stored consent information.
  virtual void reset() = 0;
};

}  // namespace plat
