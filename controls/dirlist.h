// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QListWidget>
#include <optional>

// The directory list: the ancestors of its path from the root down, the path itself, and
// the path's subdirectories, each indented by its depth. A double-click opens an entry, and so
// does Space on the highlighted one; Enter is left to the dialog's default button.
// Every change of the path, by the user or by code, raises pathChanged() before the call
// that made it returns.
class DirList : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
public:
    explicit DirList(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // Shows `path`; returns the system's description of why it cannot (the path is then
    // kept), or nothing. Showing the path already shown only reads it again.
    std::optional<QString> setPath(const QString& path);
    // The directory an entry stands for.
    QString entryPath(int index) const;

signals:
    void pathChanged();
    // A directory the user opened cannot be shown; the list stays where it was.
    void openFailed(const QString& description);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void open(const QListWidgetItem* entry);
    void fill();

    QString m_path;
    int m_pathRow = -1; // the entry of the path itself
};
