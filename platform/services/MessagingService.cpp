/*
 * Keeps token and message listeners in two lists behind one recursive mutex and calls them in the
 * order they were added, on whichever thread raises the event. Both kinds draw ids from one
 * counter, so an id names at most one listener.
 */
#include "platform/services/MessagingService.h"

#include <algorithm>
#include <exception>

#include "platform/base/Log.h"

namespace plat {

int MessagingService::addTokenListener(TokenListener listener) {
  int id;
  {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    id = nextId_++;
    tokenListeners_.emplace_back(id, std::move(listener));
  }
  // Called once the listener is stored and the lock released, so a token raised from this hook
  // already reaches the new listener.
  tokenListenerAdded();
  return id;
}

int MessagingService::addMessageListener(MessageListener listener) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  messageListeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void MessagingService::removeListener(int id) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  std::erase_if(tokenListeners_, [id](const auto& p) { return p.first == id; });
  std::erase_if(messageListeners_, [id](const auto& p) { return p.first == id; });
}

void MessagingService::raiseToken(const std::string& token) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);  // held so a removed listener is never called
  for (const auto& [id, l] : tokenListeners_) {
    // The try sits inside the loop so that one listener that throws does not stop the rest.
    try {
      if (l) l(token);
    } catch (...) {
      Log::error("messaging: a token listener threw");
    }
  }
}

void MessagingService::raiseMessage(const PushMessage& message) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  for (const auto& [id, l] : messageListeners_) {
    try {
      if (l) l(message);
    } catch (...) {
      Log::error("messaging: a message listener threw");
    }
  }
}

}  // namespace plat
