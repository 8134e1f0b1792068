#pragma once

namespace tandril {

/// How a movement is spread over its time. OutBack overshoots and returns; OutBounce lands like a ball.
enum class Ease { Linear, In, Out, InOut, OutCubic, OutBack, OutBounce };

/// The share of the way covered at t, which is clamped to 0..1.
float Eased(Ease ease, float t);

}  // namespace tandril
