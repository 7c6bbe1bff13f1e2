#pragma once
// CallbackHandle: what a library callback holds instead of the component that
// made the request. Such callbacks may be copied and dropped on the library's
// own threads, where an engine handle must not be touched; this is a
// thread-safe weak link that the main thread reads back as the component, or
// as null once the component is gone.
#include <memory>

template <class T>
class CallbackHandle {
 public:
  using Link = std::weak_ptr<T*>;
  /// The link to owner (made on first use; a copied component makes its own).
  Link of(T* owner) {
    if (!cell_ || *cell_ != owner) cell_ = std::make_shared<T*>(owner);
    return cell_;
  }
  /// Ends the link: callbacks still on their way find no component.
  void release(T* owner) {
    if (cell_ && *cell_ == owner) *cell_ = nullptr;
  }
  /// Main thread: the component behind a link, or null.
  static T* live(const Link& link) {
    const std::shared_ptr<T*> cell = link.lock();
    return cell ? *cell : nullptr;
  }

 private:
  std::shared_ptr<T*> cell_;
};
