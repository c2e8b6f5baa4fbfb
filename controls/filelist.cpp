// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "filelist.h"

#include "diraccess.h"

#include <QDir>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Shows the files of one directory that match a set of wildcards, and turns clicks and key presses
// into signals for its owner. Both setters store their input and then go through fill(), which
// rebuilds the rows from m_path and m_matchers. When the directory cannot be read, fill() leaves
// no rows and sets a notice, which paintEvent() draws in their place.
const QLatin1String anyExtension(".*");

// fromWildcard() anchors the expression, so the whole name must match: "*.zdx" takes "a.zdx" but
// not "a.zdx.bak".
QRegularExpression matcherFor(const QString& wildcard) {
    return QRegularExpression::fromWildcard(wildcard, Qt::CaseInsensitive);
}

bool matchesAny(const QList<QRegularExpression>& matchers, const QString& name) {
    for (const QRegularExpression& matcher : matchers)
        if (matcher.match(name).hasMatch())
            return true;
    return false;
}

} // namespace

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // A Ctrl+click on the selected name would deselect it; a pick always picks.
        item->setSelected(true);
        emit entryClicked();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, &FileList::entryDoubleClicked);
}

std::optional<QString> FileList::setPath(const QString& path) {
    m_path = QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()));
    return fill();
}

std::optional<QString> FileList::setPattern(const QString& pattern) {
    QList<QRegularExpression> matchers;
    for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString wildcard = part.trimmed();
        matchers.append(matcherFor(wildcard));
        // "data.*" demands a dot, so a second matcher for "data" is added; "*.*" likewise adds
        // "*", which takes names without a dot.
        if (wildcard.endsWith(anyExtension))
            matchers.append(matcherFor(wildcard.chopped(anyExtension.size())));
    }
    // Every part is checked before a member changes, so one bad part leaves the old pattern and
    // rows in place.
    for (const QRegularExpression& matcher : matchers)
        if (!matcher.isValid())
            return tr("The file pattern \"%1\" cannot be used.").arg(pattern);
    m_pattern = pattern;
    m_matchers = matchers;
    // Without a path there is nothing to list yet; the matchers wait for the first setPath().
    if (!m_path.isEmpty())
        fill();
    return std::nullopt;
}

QString FileList::selectedName() const {
    const QListWidgetItem* entry = currentItem();
    // The current item may be highlighted without being selected, so both are checked.
    return entry && entry->isSelected() ? entry->text() : QString();
}

// A move of the highlight picks the entry it reaches; Down and Space pick the highlighted one
// even where the highlight cannot move, as on the only file of a directory.
void FileList::keyPressEvent(QKeyEvent* event) {
    // Taken before the base class handles the key, since that call may move the current row.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    const bool picks = event->modifiers() == Qt::NoModifier &&
                       (event->key() == Qt::Key_Down || event->key() == Qt::Key_Space);
    // A negative row means there is no current item, which the lines below would dereference.
    if (currentRow() < 0 || (currentRow() == before && !picks))
        return;
    currentItem()->setSelected(true);
    emit entryClicked();
}

void FileList::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (m_notice.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const int margin = fontMetrics().averageCharWidth();
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_notice);
}

void FileList::setNotice(const QString& notice) {
    m_notice = notice;
    setAccessibleDescription(notice);
    viewport()->update();
}

std::optional<QString> FileList::fill() {
    // Cleared before the directory is checked, so a failure leaves no names from the previous one.
    clear();
    auto failure = listingFailure(m_path);
    setNotice(failure ? tr("This directory cannot be read: %1").arg(*failure) : QString());
    if (failure)
        return failure;
    const QStringList names = QDir(m_path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        if (m_matchers.isEmpty() || matchesAny(m_matchers, name))
            addItem(name);
    return std::nullopt;
}
