#include "application.h"
#include "frmFind.h"
#include "frmNew.h"
#include "frmOpen.h"
#include "interopcommand.h"
#include "interopwindows.h"
#include "mainmenu.h"
#include "singleinstance.h"

namespace {

template <typename Window> void showModal(QWidget* parent) {
    Window window(parent);
    window.exec();
}

void browse(QWidget* parent, const QByteArray& startAt) {
    frmFind browser(parent);
    browser.startAt(startAt);
    browser.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (InteropCommand::isRequested(argc, argv)) {
        // Headless, and beside a running program: no window system, no single-instance lock.
        QCoreApplication headless(argc, argv);
        return InteropCommand::run(headless.arguments());
    }
    Application app(argc, argv);
    SingleInstance instance;
    if (!instance.acquire())
        return 0; // another instance runs: leave it alone, show nothing
    MainMenu window({showModal<frmNew>, showModal<frmOpen>, browse, InteropWindows::importEntries,
                     InteropWindows::exportEntries});
    window.show();
    return app.exec();
}
