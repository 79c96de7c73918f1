// quillory-cli: every command of the program without its window.
#include "cli/Cli.h"
#include "web/Platform.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <optional>

int main(int argc, char* argv[]) {
    web::platform::PrepareConsole();
    // Watermarks draw text, which needs the GUI module, but no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        web::platform::ShowSystemFontsOffscreen();
    }
    // Qt asks for the runtime folder while it starts and warns on standard error when the
    // session has none (a service, a container, a login without a session manager). A private
    // folder for this run, removed at its end, keeps standard error for the program's own words.
    std::optional<QTemporaryDir> runtimeFolder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeFolder.emplace();
        if (runtimeFolder->isValid()) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder->path()));
        }
    }
    QGuiApplication application(argc, argv);
    return cli::Run(application.arguments().mid(1));
}
