// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// One entry as the list shows, copies and prints it; the bookmark finds it again in the
// record browser.
struct ListEntry {
    QByteArray bookmark;
    QString lastName;
    QString firstName;
    QString telephone;
    QString otherTelephones;
    QString email;
    QString address;
    QString info;
};
