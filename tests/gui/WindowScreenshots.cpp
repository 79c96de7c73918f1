// Renders the windows as a user sees them after a small copy run, for the README, and a window
// without a skin and a message box.
// quillory-screenshots [program options] --shop ADDRESS --csv PATH --out FOLDER
#include "AwaitCommand.h"
#include "app/ProgramOptions.h"
#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "gui/QtTranslations.h"
#include "gui/ReplacementWindow.h"
#include "gui/WatermarkWindow.h"
#include "support/WindowDriver.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (!gui::InstallQtTranslations(application)) {
        std::fprintf(stderr, "Qt's Chinese translations were not found\n");
        return 1;
    }
    QCommandLineParser parser;
    parser.addOptions(app::ProgramOptionList());
    parser.addOptions({{u"shop"_s, u"Home page of the JD shop to collect."_s, u"ADDRESS"_s},
                       {u"csv"_s, u"Upload file of the copy run."_s, u"PATH"_s},
                       {u"out"_s, u"Folder the pictures are written to."_s, u"FOLDER"_s}});
    parser.process(application);
    if (const QString problem = app::ApplyProgramOptions(parser); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(problem));
        return 2;
    }

    // The dialogs are answered here; the window itself is drawn as it is.
    gui::QueuedAnswers& answers = gui::TestAnswers();
    answers.answering = true;

    gui::MainWindow window;
    window.show();
    window.runStartup();
    AwaitCommand(window);
    testing::chooseEntry(window, u"Combo1"_s, u"整个店铺"_s);
    testing::control<QLineEdit>(window, u"Text2"_s)->setText(parser.value(u"shop"_s));
    testing::click(window, u"Command7"_s);
    AwaitCommand(window);
    testing::control<QLineEdit>(window, u"Text1"_s)->setText(parser.value(u"csv"_s));
    testing::click(window, u"Command12"_s);
    AwaitCommand(window);

    const QString out = parser.value(u"out"_s);
    QDir().mkpath(out);
    // The main window's outline cuts its top corners; the picture leaves them transparent.
    const auto save = [&out](QWidget& shown, const QString& name) {
        const QString file = QDir(out).filePath(name);
        QImage picture(shown.size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setClipRegion(shown.mask().isEmpty() ? QRegion(shown.rect()) : shown.mask());
        painter.drawPixmap(0, 0, shown.grab());
        painter.end();
        if (!picture.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(file));
            return false;
        }
        std::printf("%s\n", qUtf8Printable(file));
        return true;
    };
    if (!save(window, u"window.png"_s)) {
        return 1;
    }

    // A window whose skin never came draws a plain caption bar with its own buttons; a message
    // box shows Qt's buttons in Chinese.
    gui::MainWindow unskinned;
    unskinned.show();
    QMessageBox question(QMessageBox::Question, u"Quillory"_s, u"继续吗？"_s,
                         QMessageBox::Ok | QMessageBox::Cancel);
    question.show();
    if (!save(unskinned, u"window-without-skin.png"_s) || !save(question, u"message-box.png"_s)) {
        return 1;
    }
    unskinned.close();
    question.close();

    // The settings windows as the user fills them in: two pairs, and a trial mark on the sample.
    testing::click(window, u"Command4"_s);
    auto* replacements = window.findChild<gui::ReplacementWindow*>();
    testing::control<QLineEdit>(*replacements, u"Text1_0"_s)->setText(u"QQ:12345678"_s);
    testing::control<QLineEdit>(*replacements, u"Text2_0"_s)->setText(u"QQ:87654321"_s);
    testing::control<QLineEdit>(*replacements, u"Text1_1"_s)->setText(u"138-0000-0000"_s);
    testing::click(window, u"Command6"_s);
    auto* watermark = window.findChild<gui::WatermarkWindow*>();
    testing::click(*watermark, u"Command2"_s);
    return save(*replacements, u"replacement-window.png"_s) &&
                   save(*watermark, u"watermark-window.png"_s)
               ? 0
               : 1;
}
