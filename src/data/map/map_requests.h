#pragma once

namespace velbor::CToS {

/// Travels or walks to a spot of a map, after noting that a map change or a walk has begun. The map clears the note.
void CToS_ClickWorld_Map(int id, int pos);

} // namespace velbor::CToS
