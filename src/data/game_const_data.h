#pragma once

#include <QString>

#include <array>
#include <cstdint>

/// Display constants that several screens share.
namespace velbor::GameConstData {

/// The colours of the seven grades (PinJie): white, green, light blue, yellow, red, purple, orange.
inline constexpr std::array<std::uint32_t, 7> PJColorEx{
    0xffffff, 0x00ff51, 0x00d4fe, 0xf5fd00, 0xfa0000, 0xa603f2, 0xf3610e};

/// The colour at an index of `PJColorEx`; an index beyond either end takes that end's colour.
std::uint32_t gradeColour(int index);
/// The same colour as markup writes it: "#00ff51".
QString PinJieColorList(int index);
/// The colour of the name of a hero of grade 1 to 7.
std::uint32_t heroColour(int grade);
/// The colour of an item's name. Its grade is the last digit of its id, or for equipment the hundreds digit.
std::uint32_t itemColour(int itemId);

/// The black outline around text that lies on a picture.
inline constexpr struct {
    std::uint32_t colour = 0x000000;
    double alpha = 1;
    int blur = 2;
    int strength = 3;
} glow;

/// The name of a city of the city war; "" for an id that is no city.
QString cityId(int id);

/// The name and the reward item of hero copy 1 to 8; "" and 0 for any other number.
QString HeroCopyName(int copy);
int HeroCopyItem(int copy);

} // namespace velbor::GameConstData
