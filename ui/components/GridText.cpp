// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridText.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace GridText {

// Measures cell text against a pixel width and breaks it into lines that fit. fits breaks its text
// only at carriage returns, while wrap lets a QTextLayout choose the breaks.
bool fits(const QString& text, const QFont& font, int width)
{
    const QFontMetricsF metrics(font);
    for (const QStringView line : QStringView(text).split(u'\r')) {
        if (metrics.horizontalAdvance(line.toString()) > width) {
            return false;
        }
    }
    return true;
}

QStringList wrap(const QString& text, const QFont& font, int width, int maxLines)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < maxLines;
         line = layout.createLine()) {
        line.setLineWidth(width);
        // The blank a line broke at would push a right-aligned text off its edge.
        QString part = text.mid(line.textStart(), line.textLength());
        // At least one character stays, so a line of blanks alone yields a single blank and not an
        // empty string.
        while (part.size() > 1 && part.back().isSpace()) {
            part.chop(1);
        }
        lines.push_back(part);
    }
    layout.endLayout();
    return lines;
}

} // namespace GridText
