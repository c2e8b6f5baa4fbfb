// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/serverconnection.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class frmList;
class QMimeData;

namespace Ui {
class MainMenu;
}

// The hub window: shown at start, it creates, opens and browses phone books through the
// windows it shows, shows the current phone book's name, and closing it ends the program.
class MainMenu : public QMainWindow {
    Q_OBJECT
public:
    // The windows this one shows. Each shows its window modally over `parent` and returns
    // once that window has closed.
    using ShowWindow = std::function<void(QWidget* parent)>;
    // The browser starts on the full list and then moves to the entry of `startAt`, if any.
    using BrowseWindow = std::function<void(QWidget* parent, const QByteArray& startAt)>;
    // Opens a file named outside the program (the command line, a later start, a drop), as
    // the open step does, telling the user over `parent` why it cannot.
    using OpenFile = std::function<void(QWidget* parent, const QString& file)>;
    // How a phone book on a server is reached; nothing when it cannot be reached now.
    using ReadConnection =
        std::function<std::optional<engine::ServerConnection>(const QString& book)>;
    struct Windows {
        ShowWindow newDirectory;
        ShowWindow openDirectory;
        BrowseWindow browse;
        ShowWindow importEntries; // each on the current phone book
        ShowWindow exportEntries;
        OpenFile openFile;
        OpenFile importFile; // into the current phone book
        ShowWindow copyBook; // the current phone book into a new one
        ReadConnection serverConnection;
    };

    // Starts reading the window's picture on a thread, to be taken when the window is made.
    static void readPictureAhead();

    explicit MainMenu(Windows windows, QWidget* parent = nullptr);
    ~MainMenu() override;

    // Runs a step that may make another phone book current (a file dialog, or opening a file
    // named on the command line), then shows the current phone book's name.
    void runFileStep(const ShowWindow& step);

    // A phone book handed over from outside: this window comes to the front and opens it. While
    // one of the program's dialogs is open, that dialog says so, and the file is opened when
    // the user is back in this window.
    void openHandedFile(const QString& file);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override; // drops on the list

private:
    void showCurrentFile();
    // The current phone book's whole name, or for one on a server how it is reached.
    QString currentBookDescription();
    // A phone book dropped here opens; a contacts file dropped here or on the list is imported.
    enum class Dropped { Nothing, PhoneBook, Contacts };
    Dropped droppedOn(const QWidget* target, const QMimeData* data) const;
    bool takeDrop(QWidget* target, QDropEvent* event);
    void openFile(const QString& file);
    // The recent phone books in the File menu, between its own entries, as they are now.
    void listRecentBooks();
    void browse(const QByteArray& startAt = {});
    void showList();
    // Browse, the list, import, export and copy need a current phone book.
    bool refuseWithoutPhoneBook(QWidget* over = nullptr);
    void onCurrentPhoneBook(const ShowWindow& step);
    void about();
    void surfaceMouseDown(Qt::MouseButton button);

    std::unique_ptr<Ui::MainMenu> ui;
    Windows windows;
    QPointer<frmList> list; // one list at a time, beside this window
    QString handedFile;     // waiting for the dialog that was open to close
    QList<QAction*> recentEntries;
    QString describedBook; // the server book `bookConnection` was read for
    QString bookConnection;
};
