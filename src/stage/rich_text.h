#pragma once

#include "core/markup.h"

class QTextCursor;
class QTextDocument;

namespace velbor {

/// Writes markup into a document, run by run, so that Qt's own HTML reader never sees outside text.
/// A picture taller than `pictureHeight` is scaled down to it; 0 leaves every picture at its own size.
void insertMarkup(QTextCursor& cursor, const Markup& markup, double pictureHeight = 0);

/// Sets every line of the document this many pixels below the top of the one before, whatever its letters' size.
void setLineHeight(QTextDocument& document, double pixels);

} // namespace velbor
