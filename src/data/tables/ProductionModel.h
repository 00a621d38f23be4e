#pragma once

/// The times of the production chain, stated once: the sheep and the workers play them out, the rates on screen and
/// the table checker reckon with them, and content/tables/economy.py prices the tables by them. The generator reads
/// this file, so each stays a line of the form `inline constexpr float Name = number;`.
namespace ProductionModel {

/// A sheep's time under the shears.
inline constexpr float ShearingSeconds = 1.2f;
/// A worker's time at the factory, emptying the cart.
inline constexpr float UnloadingSeconds = 0.75f;
/// A worker with a cart walks back down to the factory this many times as fast as it walks up to the pens.
inline constexpr float DeliverSpeedMultiply = 4.0f;

} // namespace ProductionModel
