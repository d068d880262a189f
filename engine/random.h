/// @file
/// The one process-wide pseudo-random generator: uniform integers from 0 to 32767 inclusive.
#pragma once

namespace engine {

inline constexpr int kRandomMax = 32767;

/// Restarts the sequence. The program seeds once at start-up with the calendar time; tests seed
/// with fixed values so their runs repeat.
void SeedRandom(unsigned seed);

/// The next draw, uniform on 0..kRandomMax.
int RandomDraw();

/// Draws made since the program started; lets the benchmark time the draws a run makes alone.
unsigned long long RandomDrawCount();

}  // namespace engine
