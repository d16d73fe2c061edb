#pragma once

#include <list>

#include "engine/data/Event.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

// Lets an animation raise two bound events by name.
class AnimationEvents : public engine::Component {
 public:
  engine::Event<> firstEvent;
  engine::Event<> secondEvent;

  void InvokeEvent() { firstEvent.Raise(); }
  void InvokeSecondEvent() { secondEvent.Raise(); }
};

// Raises one of a list of bound events by its place in the list.
class EventCaller : public engine::Component {
 public:
  // A list: events can be neither copied nor moved, and a list never needs to.
  std::list<engine::Event<>> Events;

  void CallEvent(int id);
};

// Raises its event with a fixed vector.
class Vector2Event : public engine::Component {
 public:
  engine::Vec2 value{};
  engine::Event<engine::Vec2> vector2Event;

  void Invoke() { vector2Event.Raise(value); }
};

namespace engine {
template <class E>
struct FieldCodec<std::list<E>> {
  static bool Read(const OrderedJson& j, std::list<E>& v, const ReadContext& outer) {
    if (!field_detail::IsArray(j)) return false;
    const ReadContext ctx = outer.Claim(&v);
    v.clear();
    const std::size_t size = field_detail::Size(j);
    v.resize(size);
    std::size_t i = 0;
    for (E& e : v) {
      if (!FieldCodec<E>::Read(field_detail::Element(j, i), e, ctx.At(i)))
        ctx.At(i).Error("wrong kind of value");
      ++i;
    }
    return true;
  }
  static void Write(const std::list<E>& v, OrderedJson& out) {
    field_detail::SetArray(out);
    for (const E& e : v) FieldCodec<E>::Write(e, field_detail::Append(out));
  }
};
}  // namespace engine
