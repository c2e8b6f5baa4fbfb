// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "contactlinks.h"

#include <QDesktopServices>
#include <QProcess>
#include <QRegularExpression>

namespace contactlinks {

namespace {

// The one replacement opener that setOpener, canCall and open share; while it is empty, links go
// to the desktop.
std::function<bool(const QUrl&)>& opener() {
    static std::function<bool(const QUrl&)> current;
    return current;
}

bool askDesktopForCaller() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The freedesktop way of saying which program takes a kind of link.
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("x-scheme-handler/tel")});
    // The caller is blocked meanwhile, so the wait ends after two seconds. A query that did not
    // start or finish counts as no program, and the wait after the kill lets the process end
    // before `query` is destroyed.
    if (!query.waitForFinished(2000)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    // A zero exit code is not enough: empty output names no program.
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
#else
    return true;
#endif
}

} // namespace

QUrl mailtoUrl(const QString& email) {
    const QString address = email.trimmed();
    if (address.isEmpty() || !address.contains('@'))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return url;
}

QUrl telUrl(const QString& number) {
    // For example "+30 (210) 123-4567" becomes "+30210123-4567": a "+" counts only before
    // everything else, a "-" only after something was kept.
    QString kept;
    for (const QChar c : number.trimmed()) {
        // isDigit() also accepts the digits of other scripts, hence the ASCII limit.
        if (c.isDigit() && c.unicode() < 128)
            kept += c;
        else if ((c == '+' && kept.isEmpty()) || (c == '-' && !kept.isEmpty()))
            kept += c;
    }
    if (!kept.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    url.setPath(kept);
    return url;
}

bool canCall() {
    if (opener())
        return true;
    // Asked once a run and remembered, so a program registered later is seen only after a restart.
    static const bool registered = askDesktopForCaller();
    return registered;
}

bool open(const QUrl& url) {
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

void setOpener(std::function<bool(const QUrl&)> replacement) {
    opener() = std::move(replacement);
}

} // namespace contactlinks
