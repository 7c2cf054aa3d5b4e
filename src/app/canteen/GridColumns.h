#pragma once

#include <array>
#include <numeric>

// Column widths of the three canteen grids (0 hides a column). The caption blocks above the
// grids are built from the same widths so that their lines meet the grid lines.
namespace gridcolumns {

// "Nakladnaya": id, №, name, unit, then requested, issued, price, sum, card, mark-up of the kind.
inline constexpr std::array<int, 10> nakl{0, 90, 200, 90, 90, 90, 90, 90, 90, 90};
// The dish table: id, the choice (shown as the check-box cell), name, price, portions, yield,
// then the attributes shown in the fields beside the weight grid.
inline constexpr std::array<int, 12> dish{0, 22, 215, 60, 60, 60, 0, 0, 0, 0, 0, 0};
// The weight table: id, product, price with mark-up, the dish's two weights, quantity, sum.
inline constexpr std::array<int, 7> gram{0, 180, 90, 90, 90, 90, 90};

// The width of columns from..to (inclusive).
template <std::size_t N>
constexpr int span(const std::array<int, N>& widths, std::size_t from, std::size_t to)
{
    return std::accumulate(widths.begin() + from, widths.begin() + to + 1, 0);
}

} // namespace gridcolumns
