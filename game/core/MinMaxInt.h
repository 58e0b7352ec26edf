#pragma once
// MinMaxInt: an integer range from table or template data.

struct MinMaxInt {
    int Min = 0;
    int Max = 0;

    // a range with a positive upper end counts as given
    bool Valid() const { return Max > 0; }
    // from Min inclusive to Max exclusive, on the engine's shared generator
    int Rand() const;
};
