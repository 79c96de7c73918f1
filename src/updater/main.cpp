// parvel: the updater that replaces Quillory's executable in the folder it was started from.
#include "release/UpgradeFiles.h"
#include "updater/UpdaterWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QNetworkProxyFactory>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QNetworkProxyFactory::setUseSystemConfiguration(true); // honours http_proxy
    QCommandLineParser parser;
    const QCommandLineOption accepted(u"accepted-version"_s,
                                      u"The version Quillory accepted; the download must be "
                                      u"signed for it."_s,
                                      u"version"_s);
    const QCommandLineOption waitFor(u"wait-for-process"_s,
                                     u"The id of the Quillory to wait for before its executable "
                                     u"is replaced."_s,
                                     u"id"_s);
    parser.addOptions({accepted, waitFor});
    parser.process(application);
    const QString folder = release::ExecutableFolder();
    // What a killed upgrade left behind is of no use to this one.
    release::RemoveUpgradeLeftovers(folder);
    updater::UpdaterWindow window(folder, parser.value(accepted),
                                  parser.value(waitFor).toLongLong());
    window.show();
    // For scripted installs: the upgrade runs without a click, its message goes to standard
    // error, and on success Quillory is started again.
    if (qEnvironmentVariableIsSet("PARVEL_UNATTENDED")) {
        window.setMessageSink([](const QString& text) { QTextStream(stderr) << text << Qt::endl; });
        QObject::connect(&window, &updater::UpdaterWindow::upgradeEnded, &window,
                         [&window](bool installed) {
                             if (installed) {
                                 window.Command1->click();
                             } else {
                                 QApplication::exit(1);
                             }
                         });
        QTimer::singleShot(0, window.Command1, &QPushButton::click);
    }
    return QApplication::exec();
}
