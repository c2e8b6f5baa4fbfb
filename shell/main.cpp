#include "application.h"
#include "mainmenu.h"
#include "singleinstance.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    SingleInstance instance;
    if (!instance.acquire())
        return 0; // another instance runs: leave it alone, show nothing
    MainMenu window;
    window.show();
    return app.exec();
}
