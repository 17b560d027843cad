#pragma once

// A question that is answered in another program has one of these words in place of its first diagram.

#include <array>

namespace marker {

constexpr const char* drag_drop = "xxxdnd";
constexpr const char* dialog_simulation = "xxxmssim";
constexpr const char* second_dialog_simulation = "xxxmssim2";
constexpr const char* router_simulation = "xxsim";
constexpr const char* windows_simulation = "winsim";

inline constexpr std::array all{drag_drop, dialog_simulation, second_dialog_simulation, router_simulation,
                                windows_simulation};

/// A router task may name its router's model in a diagram slot. That is no picture either.
inline constexpr std::array router_models{"1900", "2950"};

} // namespace marker
