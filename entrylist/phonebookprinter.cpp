// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "phonebookprinter.h"

#include "entrymodel.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace {

// Also how often progress is told and a cancel noticed: with 1200 entries, print() reports 0, 512
// and 1024, then 1200 at the end.
constexpr int entriesReadAtOnce = 512;

// What the list shows of an entry, each in its column: where the columns start, as a share of
// the line; the last one runs to the margin.
constexpr int printedColumns[] = {EntryModel::LastName, EntryModel::FirstName,
                                  EntryModel::Telephone, EntryModel::OtherTelephones,
                                  EntryModel::Email};
// One value more than there are columns: column i runs from value i to value i + 1, so the
// telephone takes 0.36 to 0.56, a fifth of the line.
constexpr double columnStarts[] = {0.0, 0.2, 0.36, 0.56, 0.78, 1.0};

// The other telephones keep their lines, one number a line.
QString cellText(const phonebook::Entry& entry, int column) {
    if (column != EntryModel::OtherTelephones)
        return EntryModel::columnText(entry, column);
    // The pair goes first; otherwise "\r\n" would become two breaks and leave an empty line
    // between the numbers.
    QString lines = entry.otherTelephones;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Trimmed first, so that breaks at either end add no empty lines. The separator is what
    // layOut() looks for and QTextLayout breaks a line at.
    return lines.trimmed().replace(QLatin1Char('\n'), QChar::LineSeparator);
}

} // namespace

// The page being filled: its lines from the top, the footer at the bottom.
class PhoneBookPrinter::Page {
public:
    Page(QPainter& painter, QPagedPaintDevice& device, const QString& bookName)
        : m_painter(painter), m_device(device), m_bookName(bookName),
          m_body(QFont(QStringLiteral("DejaVu Sans"), 9)),
          m_heading(QFont(QStringLiteral("DejaVu Sans"), 13, QFont::Bold)),
          m_bodyMetrics(m_body, &device), m_headingMetrics(m_heading, &device) {
        m_width = device.width();
        m_lineHeight = m_bodyMetrics.height() * 1.2;
        m_headingHeight = m_headingMetrics.height() * 1.6;
        m_bottom = device.height() - 2 * m_lineHeight; // the footer's room
        begin();
    }

    void heading(const QString& letter) {
        // A heading moves to the next page unless a single-line entry fits below it too. With m_y
        // at 0 the page is still empty, and turning it would leave a blank one.
        if (m_y > 0 && m_y + m_headingHeight + m_lineHeight > m_bottom)
            next();
        m_painter.setFont(m_heading);
        const qreal base = m_y + m_headingHeight - m_headingMetrics.descent() - m_lineHeight * 0.3;
        m_painter.drawText(QPointF(0, base), letter);
        m_painter.drawLine(QPointF(0, base + m_lineHeight * 0.2),
                           QPointF(m_width, base + m_lineHeight * 0.2));
        m_y += m_headingHeight;
        m_painter.setFont(m_body);
    }

    // Every value whole: a value wider than its column goes on over further lines.
    void entry(const phonebook::Entry& entry) {
        std::vector<Cell> cells;
        qreal height = m_lineHeight;
        for (size_t i = 0; i < std::size(printedColumns); ++i) {
            const qreal left = columnStarts[i] * m_width;
            // Half a line height is kept free between neighbouring columns; the last column (i =
            // 4, where 6 < 6 fails) uses its full width up to the margin.
            const qreal room = (columnStarts[i + 1] - columnStarts[i]) * m_width -
                               (i + 2 < std::size(columnStarts) ? m_lineHeight * 0.5 : 0);
            cells.push_back(layOut(cellText(entry, printedColumns[i]), left, room));
            // The tallest cell sets the height, with the line spacing added once: with a text
            // height h, a cell of 3h takes 3.2h, and a cell of one line the 1.2h that `height`
            // starts with.
            height = std::max(height, cells.back().height + m_lineHeight - m_bodyMetrics.height());
        }
        // An entry is never split over two pages. The cells are laid out before this and placed by
        // m_y only when drawn, so next() may still move them to the top of a new page.
        if (m_y > 0 && m_y + height > m_bottom)
            next();
        for (const Cell& cell : cells) {
            // A layout is drawn from its top, but drawText() takes the baseline; adding the ascent
            // makes both kinds of cell start at the same height.
            if (cell.wrapped)
                cell.wrapped->draw(&m_painter, QPointF(cell.left, m_y));
            else
                m_painter.drawText(QPointF(cell.left, m_y + m_bodyMetrics.ascent()), cell.text);
        }
        m_y += height;
    }

    void finish() { footer(); }

private:
    // A value that fits its column is drawn as it is; a longer one is laid out over lines,
    // wrapped between words, or within a word (an e-mail address) that is wider than the column.
    struct Cell {
        QString text;
        qreal left = 0;
        qreal height = 0;
        // Null when the text fits on one line and is drawn directly.
        std::unique_ptr<QTextLayout> wrapped;
    };

    Cell layOut(const QString& text, qreal left, qreal room) const {
        Cell cell{text, left, m_bodyMetrics.height(), nullptr};
        // A text with line separators is laid out even when it is narrow, because drawing it at a
        // point would not break its lines.
        if (!text.contains(QChar::LineSeparator) && m_bodyMetrics.horizontalAdvance(text) <= room)
            return cell;
        cell.wrapped = std::make_unique<QTextLayout>(text, m_body, &m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        cell.wrapped->setTextOption(option);
        cell.wrapped->beginLayout();
        qreal y = 0;
        for (QTextLine line = cell.wrapped->createLine(); line.isValid();
             line = cell.wrapped->createLine()) {
            // The width decides how much text the line takes, so it must be set before the height
            // is read and the next line is created.
            line.setLineWidth(room);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        cell.wrapped->endLayout();
        cell.height = y;
        return cell;
    }

    void begin() {
        m_y = 0;
        m_painter.setFont(m_body);
    }

    void footer() {
        const qreal base = m_device.height() - m_bodyMetrics.descent();
        m_painter.setFont(m_body);
        // The name gets at most 70 percent of the width, which leaves the rest for the page number
        // on the same line.
        m_painter.drawText(QPointF(0, base),
                           m_bodyMetrics.elidedText(m_bookName, Qt::ElideMiddle, m_width * 0.7));
        const QString number = PhoneBookPrinter::tr("Page %1").arg(m_number);
        m_painter.drawText(QPointF(m_width - m_bodyMetrics.horizontalAdvance(number), base),
                           number);
    }

    void next() {
        // The footer has to be painted before newPage(), which leaves the finished page for good,
        // and before the number goes up.
        footer();
        m_device.newPage();
        ++m_number;
        begin();
    }

    QPainter& m_painter;
    QPagedPaintDevice& m_device;
    // Only a reference: the name must outlive the page, as print() ensures by passing its own
    // member.
    const QString& m_bookName;
    // The fonts must stay declared before the metrics, which are built from them in this order.
    QFont m_body;
    QFont m_heading;
    QFontMetricsF m_bodyMetrics;
    QFontMetricsF m_headingMetrics;
    qreal m_width = 0;
    qreal m_lineHeight = 0;
    qreal m_headingHeight = 0;
    qreal m_bottom = 0;
    qreal m_y = 0;
    int m_number = 1;
};

PhoneBookPrinter::PhoneBookPrinter(EntryPages& entries, QString bookName)
    : m_entries(entries), m_bookName(std::move(bookName)) {}

QString PhoneBookPrinter::initialOf(const QString& lastName) {
    // Decomposing splits an accented letter into the plain letter and its mark, so taking one
    // character drops the accent: "Άγγελος" is filed under "Α". An empty name and "3M" both give
    // "#".
    const QString decomposed = lastName.trimmed().normalized(QString::NormalizationForm_D);
    if (decomposed.isEmpty() || !decomposed.front().isLetter())
        return QStringLiteral("#");
    return decomposed.left(1).toUpper();
}

PhoneBookPrinter::Outcome PhoneBookPrinter::print(QPagedPaintDevice& device,
                                                  const Progress& progress) const {
    // Declared before the page that draws with it; painting ends when it is destroyed, whichever
    // way the function returns.
    QPainter painter;
    if (!painter.begin(&device))
        return Outcome::CannotPaint;
    Page page(painter, device, m_bookName);
    const int total = m_entries.count();
    QString initial;
    for (int first = 0; first < total; first += entriesReadAtOnce) {
        // Asked before each batch is read, so a cancel costs no further reading. The page being
        // filled then gets no footer.
        if (progress && !progress(first, total))
            return Outcome::Cancelled;
        for (const phonebook::Entry& entry : m_entries.read(first, entriesReadAtOnce)) {
            const QString letter = initialOf(entry.lastName);
            // A heading is printed at each change of letter, so entries not sorted by last name
            // can repeat one. `initial` starts empty, which initialOf() never returns, so the
            // first entry always gets a heading.
            if (letter != initial)
                page.heading(initial = letter);
            page.entry(entry);
        }
    }
    // The answer is ignored, as every entry is painted by now.
    if (progress)
        progress(total, total);
    // next() paints the footer only of pages it leaves, so the last page needs its own. With no
    // entries this gives one page holding just the footer.
    page.finish();
    return Outcome::Printed;
}
