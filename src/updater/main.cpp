// parvel: the updater that replaces Quillory's executable in the folder it was started from.
#include "updater/UpdaterWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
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
    parser.addOption(accepted);
    parser.process(application);
    updater::UpdaterWindow window(QDir::toNativeSeparators(QApplication::applicationDirPath()),
                                  parser.value(accepted));
    window.show();
    // For scripted installs: the upgrade runs without a click, its message goes to standard
    // error, and on success Quillory is started again.
    if (qEnvironmentVariableIsSet("PARVEL_UNATTENDED")) {
        window.setMessageSink([](const QString& text) { QTextStream(stderr) << text << Qt::endl; });
        QTimer::singleShot(0, &window, [&window] {
            window.Command1->click();
            if (window.upgraded()) {
                window.Command1->click();
            } else {
                QApplication::exit(1);
            }
        });
    }
    return QApplication::exec();
}
