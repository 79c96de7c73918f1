// quillory: the window program.
#include "app/ProgramOptions.h"
#include "gui/MainWindow.h"
#include "gui/QtTranslations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // A missing translation file is only reported on stderr; the program still goes on to start.
    if (!gui::InstallQtTranslations(application)) {
        std::fprintf(stderr, "Qt's Chinese translations (qtbase_zh_CN.qm) were not found\n");
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Quillory: copies JD products into upload files."_s);
    parser.addOptions(app::ProgramOptionList());
    parser.addHelpOption();
    // process() itself prints the help and exits for --help or an unknown option, so only the
    // option values are left to check after it.
    parser.process(application);
    // A rejected option value ends the program with exit code 2 before any window is built.
    if (const QString problem = app::ApplyProgramOptions(parser); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(problem));
        return 2;
    }

    gui::MainWindow window;
    // Centres the window on its screen's free area: the difference between the two centres is
    // where its top left corner goes.
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    // The window paints before start-up waits for the vendor's server.
    QTimer::singleShot(0, &window, &gui::MainWindow::runStartup);
    return application.exec();
}
