// Reaches a window's controls as the tests drive them: by the window names they carry.
#pragma once

#include <QComboBox>
#include <QTest>
#include <QWidget>

namespace testing {

/// The control of that window name in window itself; the windows opened from it, whose controls
/// may carry the same names, are not searched.
template <typename Control = QWidget> Control* control(const QWidget& window, const QString& name) {
    for (Control* found : window.findChildren<Control*>(name)) {
        if (found->window() == &window) {
            return found;
        }
    }
    qFatal("no control %s in window %s", qPrintable(name), qPrintable(window.objectName()));
}

inline void click(const QWidget& window, const QString& name) {
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

/// Types text into the control at the cursor, key by key.
inline void typeText(const QWidget& window, const QString& name, const QString& text) {
    QTest::keyClicks(control(window, name), text);
}

/// Chooses the entry of that caption in a combo box with the arrow keys, as a user would.
inline void chooseEntry(const QWidget& window, const QString& name, const QString& caption) {
    auto* box = control<QComboBox>(window, name);
    const int wanted = box->findText(caption);
    QVERIFY2(wanted >= 0, qPrintable(caption));
    while (box->currentIndex() != wanted) {
        QTest::keyClick(box, box->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }
}

} // namespace testing
