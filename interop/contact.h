// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace interop {

// One telephone number of a contact, as the card or row gave it, with its kinds ("cell",
// "home", ...).
struct Phone {
    QString number;
    QStringList types;
    bool preferred = false;
};

// What another address book says about one person, before it becomes an entry: the common
// ground of a vCard and a CSV row.
struct Contact {
    QString familyName;
    QString givenName;
    QString formattedName; // FN: the last name when the card has no family name
    QList<Phone> phones;
    QStringList addresses; // each one text, its parts on lines of their own
    QStringList emails;
    QString note;
    // What has no field of its own (ORG, TITLE, BDAY, URL, NICKNAME, the name's MIDDLE,
    // PREFIX and SUFFIX ...): property name and value.
    QList<std::pair<QString, QString>> extras;
    // The card's identity when written; a card read gives none, as its number says who it is.
    QString uid;
    // What the card or row held that has no place here: property names or column headers.
    QStringList leftOut;
};

} // namespace interop
