#pragma once

#include <QDateTime>

#include <functional>
#include <random>
#include <vector>

// The two things that differ from run to run are passed in, so that tests can fix them.
using Clock = std::function<QDateTime()>;
using Random = std::mt19937;

/// The numbers 1 to `count`.
std::vector<int> in_order(int count);

/// Swaps each of the first `count` entries with one drawn from the first `range`. A range with a fraction reaches one
/// entry further, that much less often.
void shuffle_by_swaps(std::vector<int>& entries, int count, double range, Random& random);

/// The numbers 1 to `count`, shuffled.
std::vector<int> in_random_order(int count, Random& random);
