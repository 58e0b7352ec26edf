#pragma once
// The placeholder art of the common windows, drawn in code until painted art arrives: a
// rounded panel (sliced: its corners keep their shape at any size), a plain square and a ring
// (the waiting mark's track and fill).
// Registered with the UI sprites once; the textures live for the process.

#include <string_view>

class UIArt {
public:
    static constexpr std::string_view Panel = "UI/Common/Panel";
    static constexpr std::string_view Square = "UI/Common/Square";
    static constexpr std::string_view Ring = "UI/Common/Ring";
    static void Register();
};
