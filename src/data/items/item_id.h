#pragma once

/// An equipment's id is its base id, a multiple of 100, plus its strengthening level. The sheets list base ids only.
namespace velbor::ItemId {

constexpr bool isEquipment(int id) {
    return id >= 20000 && id < 40000;
}

/// The strengthening level; 0 for anything but equipment.
constexpr int levelOf(int id) {
    return isEquipment(id) ? id % 100 : 0;
}

/// The id under which the sheets list the item.
constexpr int baseOf(int id) {
    return id - levelOf(id);
}

} // namespace velbor::ItemId
