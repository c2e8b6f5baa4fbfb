// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "vcardreader.h"

#include "vcardcodec.h"

#include <QIODevice>

namespace interop {

namespace {

// Lines are read through a buffer of this size; a longer one comes in pieces.
constexpr qint64 pieceBytes = 64 * 1024;

bool isLine(const QByteArray& line, const char* marker) {
    return line.trimmed().compare(marker, Qt::CaseInsensitive) == 0;
}

} // namespace

// One line with its line end; a line longer than any card is cut there, and then belongs to a
// card too large to read.
QByteArray VCardReader::readLine() {
    QByteArray line;
    if (m_piece.isEmpty())
        m_piece.resize(pieceBytes);
    while (!line.endsWith('\n') && line.size() <= maxCardBytes) {
        const qint64 read = m_device.readLine(m_piece.data(), pieceBytes);
        if (read <= 0)
            break;
        line.append(m_piece.constData(), qsizetype(read));
    }
    if (m_atStart && line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3);
    m_atStart = false;
    return line;
}

bool VCardReader::next(SourceItem& item) {
    QByteArray card;
    bool inCard = false;
    bool tooLarge = false;
    int depth = 0; // a 2.1 card may hold another (AGENT)
    // Read until a read gives nothing: a pipe's atEnd() is true whenever nothing waits yet.
    for (QByteArray line = readLine(); !line.isEmpty(); line = readLine()) {
        if (!inCard) {
            m_sawText = m_sawText || !line.trimmed().isEmpty();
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
            else if (Contact contact;
                     const std::optional<QString> problem = VCardCodec::read(card, contact))
                item.problem = *problem;
            else
                item.contact = std::move(contact);
            return true;
        }
    }
    if (inCard) {
        item.problem = tr("it does not end (the file stops before END:VCARD)");
        return true;
    }
    // An empty file is an address book without contacts; text without cards is no vCard.
    if (!m_sawCard && m_sawText)
        m_failure = tr("The file holds no vCard (no line BEGIN:VCARD).");
    return false;
}

} // namespace interop
