// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The links from an entry to the desktop's programs: its e-mail address to the mail program,
// its telephone number to a program that calls.
namespace contactlinks {

// An invalid URL when the text holds no address or no digit.
QUrl mailtoUrl(const QString& email);
QUrl telUrl(const QString& number); // digits, a leading "+" and "-" as a separator

// Whether the desktop has a program for "tel:" links (on the desktops that do not say, yes).
bool canCall();

// Hands the link to the desktop; false when no program took it. Tests put their own opener
// in place (empty: the desktop's).
bool open(const QUrl& url);
void setOpener(std::function<bool(const QUrl&)> opener);

} // namespace contactlinks
