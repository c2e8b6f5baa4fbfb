// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "dirlist.h"

#include "diraccess.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

constexpr int pathRole = Qt::UserRole;
constexpr int depthRole = Qt::UserRole + 1;
constexpr int indentPerLevel = 8;

// Indents each entry by its depth, as the tree it stands for.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        // Only the left edge moves, by 8 pixels a level: an entry at depth 3 starts 24 pixels in
        // and keeps its right edge.
        indented.rect.setLeft(option.rect.left() + indent(index));
        QStyledItemDelegate::paint(painter, indented, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Wider by the same indent, so that the list allows room for the whole name.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(index), 0);
    }

private:
    static int indent(const QModelIndex& index) {
        return index.data(depthRole).toInt() * indentPerLevel;
    }
};

// Gives an absolute path with forward slashes and no "." or ".." parts, so that setPath can
// compare paths as plain strings.
QString normalized(const QString& path) {
    return QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

// For /usr/share/doc the chain is /, /usr, /usr/share, /usr/share/doc. The path must be absolute:
// a relative one shrinks to "." and the loop would not reach a root.
QStringList ancestorsAndSelf(QString path) {
    QStringList chain{path};
    while (!QDir(path).isRoot()) {
        path = QFileInfo(path).path();
        chain.prepend(path);
    }
    return chain;
}

} // namespace

DirList::DirList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new IndentDelegate(this));
    connect(this, &QListWidget::itemDoubleClicked, this, &DirList::open);
}

void DirList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && currentItem()) {
        open(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirList::open(const QListWidgetItem* entry) {
    // Copied out first, because a successful setPath refills the list and deletes the entry.
    const QString target = entry->data(pathRole).toString();
    if (const auto failure = setPath(target)) {
        setCurrentRow(m_pathRow); // the highlight stays on the directory still shown
        emit openFailed(tr("The directory %1 cannot be opened: %2")
                            .arg(QDir::toNativeSeparators(target), *failure));
    }
}

std::optional<QString> DirList::setPath(const QString& path) {
    const QString target = normalized(path);
    // Checked before anything changes, so a failure leaves the path and the entries as they were.
    if (auto failure = listingFailure(target))
        return failure;
    const bool moved = target != m_path;
    m_path = target;
    fill();
    // Raised only once the list is filled, so that a receiver finds the new path and its entries
    // in place.
    if (moved)
        emit pathChanged();
    return std::nullopt;
}

QString DirList::entryPath(int index) const {
    const QListWidgetItem* entry = item(index);
    // An index outside the list gives an empty path.
    return entry ? entry->data(pathRole).toString() : QString();
}

void DirList::fill() {
    clear();
    const QStringList chain = ancestorsAndSelf(m_path);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [this](const QString& text, const QString& path, const QIcon& icon, int depth) {
        auto* entry = new QListWidgetItem(icon, text, this);
        entry->setData(pathRole, path);
        entry->setData(depthRole, depth);
    };
    for (int depth = 0; depth < chain.size(); ++depth) {
        const QString& dir = chain.at(depth);
        // A root has no file name, so it is shown by its whole path.
        add(depth == 0 ? QDir::toNativeSeparators(dir) : QFileInfo(dir).fileName(), dir, open,
            depth);
    }
    // Taken before the subdirectories are added, while the path is still the last row: for
    // /usr/share it is row 2, and the subdirectories follow from row 3 at depth 3.
    m_pathRow = count() - 1;
    setCurrentRow(m_pathRow);
    const QDir shown(m_path);
    for (const QString& name :
         shown.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(name, shown.filePath(name), closed, int(chain.size()));
}
