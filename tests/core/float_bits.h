#pragma once

#include <bit>
#include <cstdint>

namespace solver::testing {

// Floats are compared by their bits: single-versus-double rounding is the behaviour under test.
inline std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
inline float FromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }
// Named apart from Bits, so that a float is never widened to a double unseen.
inline std::uint64_t DoubleBits(double value) { return std::bit_cast<std::uint64_t>(value); }

}  // namespace solver::testing
