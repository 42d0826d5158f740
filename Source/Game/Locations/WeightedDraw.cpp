/*
 * Turns a random point into a list position in proportion to the weights: the total sets the range
 * to draw from, and the walk uses the point up weight by weight.
 */
#include "Game/Locations/WeightedDraw.h"

namespace WeightedDraw
{
int Modulus(float total)
{
    return static_cast<int>(100.0f * total);
}

float Total(const std::vector<float>& weights)
{
    float total = 0.0f;
    for (float weight : weights)
        total += weight;
    return total;
}

std::size_t Walk(const std::vector<float>& weights, float x, ENonPositive nonPositive)
{
    for (std::size_t i = 0; i < weights.size(); ++i)
    {
        const float weight = weights[i];
        const bool taken = nonPositive == ENonPositive::Take ? (x <= weight || weight <= 0.0f)
                                                             : (x <= weight && weight > 0.0f);
        if (taken)
            return i;
        // With weights 0.3 and 0.7, x = 0.5 passes the first and falls on the second with 0.2
        // left.
        x -= weight;
    }
    return weights.empty() ? 0 : weights.size() - 1;
}
} // namespace WeightedDraw
