#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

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
    struct Windows {
        ShowWindow newDirectory;
        ShowWindow openDirectory;
        ShowWindow browse;
        ShowWindow importEntries; // each on the current phone book
        ShowWindow exportEntries;
    };

    explicit MainMenu(Windows windows, QWidget* parent = nullptr);
    ~MainMenu() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showFileDialog(const ShowWindow& dialog);
    void showCurrentFile();
    void browse();
    // Browse, import and export need a current phone book.
    bool refuseWithoutPhoneBook();
    void onCurrentPhoneBook(const ShowWindow& step);
    void about();
    void surfaceMouseDown(Qt::MouseButton button);

    std::unique_ptr<Ui::MainMenu> ui;
    Windows windows;
};
