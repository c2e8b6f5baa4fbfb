#include "vcardreader.h"

#include "vcardcodec.h"

#include <QIODevice>

namespace interop {

namespace {

// A line longer than any card is cut: it is then part of a card too large to read.
constexpr qint64 maxLineBytes = VCardReader::maxCardBytes + 1;

bool isLine(const QByteArray& line, const char* marker) {
    return line.trimmed().compare(marker, Qt::CaseInsensitive) == 0;
}

} // namespace

bool VCardReader::next(SourceItem& item) {
    QByteArray card;
    bool inCard = false;
    bool tooLarge = false;
    int depth = 0; // a 2.1 card may hold another (AGENT)
    while (!m_device.atEnd()) {
        QByteArray line = m_device.readLine(maxLineBytes);
        if (m_device.pos() == line.size() && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        if (!inCard) {
            if (isLine(line, "BEGIN:VCARD")) {
                inCard = true;
                m_sawCard = true;
                item = SourceItem{++m_cards, std::nullopt, {}};
                card = line;
            }
            continue;
        }
        if (isLine(line, "BEGIN:VCARD"))
            ++depth;
        if (!tooLarge) {
            card += line;
            if (card.size() > maxCardBytes) {
                tooLarge = true;
                card.clear();
            }
        }
        if (isLine(line, "END:VCARD") && depth-- == 0) {
            if (tooLarge)
                item.problem = tr("it is larger than %1 MB").arg(maxCardBytes >> 20);
            else
                item.contact = VCardCodec::read(card);
            return true;
        }
    }
    if (inCard) {
        item.problem = tr("it does not end (the file stops before END:VCARD)");
        return true;
    }
    if (!m_sawCard)
        m_failure = tr("The file holds no vCard (no line BEGIN:VCARD).");
    return false;
}

} // namespace interop
