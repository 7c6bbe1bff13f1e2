/*
 * Turns a sign-in status into fixed text, with "?" for a value outside the enumerators.
 */
#include "platform/services/SocialTypes.h"

namespace plat {

const char* signInStatusName(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::Canceled: return "Canceled";
    case SignInStatus::InternalError: return "InternalError";
  }
  return "?";
}

}  // namespace plat
