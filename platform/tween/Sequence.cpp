/*
 * Forwards timeline building to the shared SequenceCore and returns the handle itself, so calls
 * can be chained. On an empty or ended handle seq() logs an error and returns null, and the call
 * then changes nothing.
 */
#include "platform/tween/Sequence.h"

#include "platform/base/Log.h"
#include "platform/tween/SequenceCore.h"

namespace plat {

Sequence::Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core) {}

std::shared_ptr<SequenceCore> Sequence::seq() const {
  auto c = live();
  if (!c) Log::error("sequence: the sequence has ended or was never made");
  // The constructor takes only a SequenceCore, which is what this downcast relies on.
  return std::static_pointer_cast<SequenceCore>(c);
}

Sequence& Sequence::append(const Tween& t) {
  if (auto s = seq()) s->append(t.core());
  return *this;
}

Sequence& Sequence::join(const Tween& t) {
  if (auto s = seq()) s->join(t.core());
  return *this;
}

Sequence& Sequence::insert(float at, const Tween& t) {
  if (auto s = seq()) s->insert(at, t.core());
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  if (auto s = seq()) s->appendInterval(seconds);
  return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
  if (auto s = seq()) s->prependInterval(seconds);
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> f) {
  // The end is read now, so parts appended later do not move the callback.
  if (auto s = seq()) s->insertCallback(s->duration(), std::move(f));
  return *this;
}

Sequence& Sequence::insertCallback(float at, std::function<void()> f) {
  if (auto s = seq()) s->insertCallback(at, std::move(f));
  return *this;
}

}  // namespace plat
