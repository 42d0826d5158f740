#pragma once

#include <cstddef>
#include <vector>

// The weighted draw shared by the outcome tables and the choice of places: one rand() value
// spread over the total in hundredths, then a walk over the weights.
namespace WeightedDraw
{
// The modulus of the draw: the integer part of 100 x total, in single precision.
int Modulus(float total);

// Sum in list order, in single precision, as the draw spans it.
float Total(const std::vector<float>& weights);

// How a walk treats a weight of zero or less: the outcome tables pass over it, the choice of
// places takes it as soon as the walk reaches it.
enum class ENonPositive
{
    Skip,
    Take,
};

// The position the point x falls on. A point past every weight, or an empty walk, takes the last
// position; callers make sure there is one.
std::size_t Walk(const std::vector<float>& weights, float x, ENonPositive nonPositive);
} // namespace WeightedDraw
