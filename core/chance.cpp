/*
 * Builds number lists and shuffles them with the caller's generator, so the same seed gives the
 * same order.
 */
#include "core/chance.h"

#include <numeric>

std::vector<int> in_order(int count)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

void shuffle_by_swaps(std::vector<int>& entries, int count, double range, Random& random)
{
    for (int i = 0; i < count; ++i) {
        // The quotient stays below 1, so the index stays below `range`. A range of 4.5 draws index
        // 0 to 4, with 4 coming up once in nine draws.
        const double below_one = static_cast<double>(random()) / (Random::max() + 1.0);
        std::swap(entries.at(i), entries.at(static_cast<std::size_t>(range * below_one)));
    }
}

std::vector<int> in_random_order(int count, Random& random)
{
    std::vector<int> numbers = in_order(count);
    shuffle_by_swaps(numbers, count, count, random);
    return numbers;
}
