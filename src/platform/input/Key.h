#pragma once

#include <optional>
#include <string_view>

namespace ridgerun {

/// A key by its place on the keyboard, so W, A, S and D form a cross on every layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Up, Down, Left, Right, Space, Enter, Backspace, RightShift, RightControl,
    Escape,  ///< Also a phone's back key.
};
// clang-format on

inline constexpr int keyCount = static_cast<int>(Key::Escape) + 1;

/// The key with an enumerator's name, such as "W" or "Escape".
std::optional<Key> keyNamed(std::string_view name);
void parse(std::string_view text, Key& key);

}  // namespace ridgerun
