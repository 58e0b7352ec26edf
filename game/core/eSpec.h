#pragma once
// The quality option, stored in the profile's options as `Spec`; values are stored, keep them.

enum class eSpec {
    None = 0,  // never chosen: the quality control leaves frame rate and sprite set alone
    Low = 1,
    High = 2,
};
