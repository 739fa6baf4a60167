// Where an aliased line lies at a scale, the same with every draw context: it starts where
// its pixels at 100 % start, as a rectangle's edge there would, and is round(width x scale)
// whole pixels thick. At 100 % a line at 5 of width 1 fills pixel 5, of width 2 pixels 4
// and 5, of width 3 pixels 4 to 6.
#pragma once

namespace jrq::testing {

struct ScaledLineCase {
    double scale;
    double width;
    int first; // the first and last pixel row (or column) of a line at 5
    int last;
};

inline constexpr ScaledLineCase kScaledLineCases[] = {
    {1.25, 1.0, 7, 7},  // pixel 5 starts at ceil(5 x 1.25) = 7; round(1.25) = 1 row
    {1.5, 1.0, 8, 9},   // ceil(7.5) = 8; round(1.5) = 2 rows
    {1.5, 3.0, 6, 10},  // pixels 4 to 6 start at 6; round(4.5) = 5 rows
    {1.75, 1.0, 9, 10}, // ceil(8.75) = 9; round(1.75) = 2 rows
    {2.0, 1.0, 10, 11}, // pixel 5 is 10 and 11
    {2.0, 2.0, 8, 11},  // pixels 4 and 5
};

} // namespace jrq::testing
