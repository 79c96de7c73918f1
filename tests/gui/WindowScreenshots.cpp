// Renders the windows as a user sees them after a small copy run, for the README.
// quillory-screenshots [program options] --shop ADDRESS --csv PATH --out FOLDER
#include "app/ProgramOptions.h"
#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "urls/CollectionRun.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOptions(app::ProgramOptionList());
    parser.addOptions({{u"shop"_s, u"Home page of the JD shop to collect."_s, u"ADDRESS"_s},
                       {u"csv"_s, u"Upload file of the copy run."_s, u"PATH"_s},
                       {u"out"_s, u"Folder the pictures are written to."_s, u"FOLDER"_s}});
    parser.process(application);
    for (const QCommandLineOption& option : app::ProgramOptionList()) {
        const QString name = option.names().constFirst();
        if (parser.isSet(name) && !app::ApplyProgramOption(u"--"_s + name, parser.value(name))
                                       .value_or(QString())
                                       .isEmpty()) {
            std::fprintf(stderr, "bad --%s\n", qUtf8Printable(name));
            return 2;
        }
    }

    // The dialogs are answered here; the window itself is drawn as it is.
    gui::QueuedAnswers& answers = gui::TestAnswers();
    answers.answering = true;

    gui::MainWindow window;
    window.show();
    window.runStartup();
    window.Combo1->setCurrentText(QString::fromUtf16(urls::ShopModeText));
    window.Text2->setText(parser.value(u"shop"_s));
    window.Command7->click();
    window.Text1->setText(parser.value(u"csv"_s));
    window.Command12->click();

    const QString out = parser.value(u"out"_s);
    QDir().mkpath(out);
    const QString file = QDir(out).filePath(u"window.png"_s);
    // The window's outline cuts its top corners; the picture leaves them transparent as well.
    QImage picture(window.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setClipRegion(window.mask().isEmpty() ? QRegion(window.rect()) : window.mask());
    painter.drawPixmap(0, 0, window.grab());
    painter.end();
    if (!picture.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(file));
        return 1;
    }
    std::printf("%s\n", qUtf8Printable(file));
    return 0;
}
