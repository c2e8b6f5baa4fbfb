#pragma once

#include <QMainWindow>
#include <memory>

namespace Ui {
class MainMenu;
}

// The hub window: shown at start, and closing it ends the program.
class MainMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit MainMenu(QWidget* parent = nullptr);
    ~MainMenu() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::MainMenu> ui;
};
