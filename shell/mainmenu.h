// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class frmList;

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
    struct Windows {
        ShowWindow newDirectory;
        ShowWindow openDirectory;
        BrowseWindow browse;
        ShowWindow importEntries; // each on the current phone book
        ShowWindow exportEntries;
    };

    // Starts reading the window's picture on a thread, to be taken when the window is made.
    static void readPictureAhead();

    explicit MainMenu(Windows windows, QWidget* parent = nullptr);
    ~MainMenu() override;

    // Runs a step that may make another phone book current (a file dialog, or opening a file
    // named on the command line), then shows the current phone book's name.
    void runFileStep(const ShowWindow& step);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showCurrentFile();
    void browse(const QByteArray& startAt = {});
    void showList();
    // Browse, the list, import and export need a current phone book.
    bool refuseWithoutPhoneBook();
    void onCurrentPhoneBook(const ShowWindow& step);
    void about();
    void surfaceMouseDown(Qt::MouseButton button);

    std::unique_ptr<Ui::MainMenu> ui;
    Windows windows;
    QPointer<frmList> list; // one list at a time, beside this window
};
