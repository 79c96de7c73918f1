// Qt's own texts in the windows (message-box buttons, dialogs, the menus of text boxes) in
// Chinese once the program has installed its translations.
#include "gui/Dialogs.h"
#include "gui/QtTranslations.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// True when at least one character lies in U+4E00 to U+9FFF. For example, "剪切(&T)" passes on its
// first two characters, while "Cut" and an empty string return false.
bool IsChinese(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

} // namespace

class TestQtTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The question test needs a real modal message box, so queued answers are switched off
        // before anything asks.
        gui::TestAnswers().answering = false;
        // Every later check depends on the translations being in place, so a failed install stops
        // the whole test case here.
        QVERIFY(gui::InstallQtTranslations(*qApp));
    }

    // The question the window asks names the buttons "确定" and "取消": they must read so.
    void questionButtons() {
        QStringList texts;
        // AskOkCancel blocks in its own modal loop, so this zero-delay timer fires inside that
        // loop. It records the button texts, then clicks Cancel so the loop ends and the call
        // returns false.
        QTimer::singleShot(0, this, [&texts] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            for (const QAbstractButton* button : box->buttons()) {
                texts.append(button->text());
            }
            box->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!gui::AskOkCancel(nullptr, u"继续吗？"_s));
        // Sorting removes any dependence on the order in which the style lays out the buttons.
        // QString compares UTF-16 units, so "取消" (U+53D6) comes before "确定" (U+786E).
        texts.sort();
        QCOMPARE(texts, (QStringList{u"取消"_s, u"确定"_s}));
    }

    void textBoxMenu() {
        QLineEdit box(u"文字"_s);
        // The menu is returned to the caller to own, and the unique_ptr deletes it when the test
        // ends.
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        int named = 0;
        // Separators carry no text and are skipped. Each remaining entry must contain a Chinese
        // character, and a failure prints the offending text.
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                QVERIFY2(IsChinese(action->text()), qPrintable(action->text()));
                ++named;
            }
        }
        // Requiring more than three named entries keeps a nearly empty menu from passing by
        // default.
        QVERIFY(named > 3);
    }

    void dialogLabels_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("label");
        QTest::newRow("file dialog") << u"file"_s << u"lookInLabel"_s;
        // A null name makes findChildren match every QLabel in the colour dialog rather than one
        // named label.
        QTest::newRow("colour dialog") << u"colour"_s << QString();
    }
    void dialogLabels() {
        QFETCH(QString, dialog);
        QFETCH(QString, label);
        std::unique_ptr<QDialog> shown;
        if (dialog == u"file"_s) {
            auto* files = new QFileDialog;
            // Only the widget-based dialog builds QLabel children that the test can search; a
            // native dialog offers none.
            files->setOption(QFileDialog::DontUseNativeDialog);
            shown.reset(files);
        } else {
            auto* colours = new QColorDialog;
            colours->setOption(QColorDialog::DontUseNativeDialog);
            shown.reset(colours);
        }
        const QList<QLabel*> labels = shown->findChildren<QLabel*>(label);
        QVERIFY(!labels.isEmpty());
        // One Chinese label is enough, since the other labels found need not hold words.
        const bool anyChinese = std::any_of(labels.begin(), labels.end(),
                                            [](const QLabel* l) { return IsChinese(l->text()); });
        QVERIFY(anyChinese);
    }
};

QTEST_MAIN(TestQtTranslations)
#include "TestQtTranslations.moc"
