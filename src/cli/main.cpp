// quillory-cli: every command of the program without its window.
#include "cli/Cli.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    // Watermarks draw text, which needs the GUI module, but no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    return cli::Run(application.arguments().mid(1));
}
