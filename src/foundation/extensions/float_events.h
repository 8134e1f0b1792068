#pragma once

#include "engine/scene/event.h"

namespace tandril::BVUtils::Events {

using DoubleEvent = Event<double>;
using FloatEvent = Event<float>;

}  // namespace tandril::BVUtils::Events
