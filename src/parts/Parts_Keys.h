#pragma once
// Virtual-key codes the parts test in their key handlers (the form layer delivers these codes).

#include <cstdint>

inline constexpr uint16_t VkPartsReturn = 0x0D;
inline constexpr uint16_t VkPartsEscape = 0x1B;
inline constexpr uint16_t VkPartsEnd = 0x23;
inline constexpr uint16_t VkPartsHome = 0x24;
inline constexpr uint16_t VkPartsLeft = 0x25;
inline constexpr uint16_t VkPartsUp = 0x26;
inline constexpr uint16_t VkPartsRight = 0x27;
inline constexpr uint16_t VkPartsDown = 0x28;
