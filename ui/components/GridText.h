// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// How a grid cell's text is measured and broken into lines. Plain functions, shared by the model
// (which says whether a text is cut) and the delegate (which paints it), so both agree.
namespace GridText {

inline constexpr int Margin = 2; // pixels between text and cell edge

// Room for the text in a cell this wide: the margins and the grid line taken off.
inline int room(int cellWidth)
{
    return cellWidth - 2 * Margin - 1;
}

// Whether every line of text (carriage returns break lines) fits in width pixels.
bool fits(const QString& text, const QFont& font, int width);

// The first maxLines lines of text wrapped at word boundaries in width pixels (within a word only
// when that word alone is wider), without the blanks they broke at.
QStringList wrap(const QString& text, const QFont& font, int width, int maxLines);

} // namespace GridText
