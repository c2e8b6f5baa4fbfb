// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "contactsource.h"

namespace interop {

// Cuts a vCard file into its cards (BEGIN:VCARD ... END:VCARD, any version, any line ends)
// and reads each. A card too large to be a contact, or one that never ends, is reported and
// passed over.
class VCardReader final : public ContactSource {
    Q_DECLARE_TR_FUNCTIONS(VCardReader)
public:
    explicit VCardReader(QIODevice& device) : m_device(device) {}

    bool next(SourceItem& item) override;
    QString itemTitle(int number) const override { return tr("Card %1").arg(number); }

    static constexpr qint64 maxCardBytes = 1 << 20;

private:
    QByteArray readLine();

    QIODevice& m_device;
    QByteArray m_piece;
    bool m_atStart = true;
    int m_cards = 0;
    bool m_sawCard = false;
    bool m_sawText = false;
};

} // namespace interop
