// Typing into a box as a user does, for the checks that run on every change of its text.
#pragma once

#include "gui/Dialogs.h"

#include <QLineEdit>
#include <QTest>

/// Puts all of typed but its last character into field, then types that character; the messages
/// that last keystroke brought.
inline QStringList MessagesOfLastKeystroke(QLineEdit* field, const QString& typed) {
    field->setText(typed.chopped(1));
    gui::TestAnswers().messages.clear();
    QTest::keyClick(field, typed.back().toLatin1());
    return gui::TestAnswers().messages;
}

/// A check while typing as the user meets it: the keystroke that leaves typed in field brings
/// message (none when empty), the text stays as typed, and a refused text keeps the focus in
/// field within window.
inline void VerifyCheckWhileTyping(QWidget* window, QLineEdit* field, const QString& typed,
                                   const QString& message) {
    QCOMPARE(MessagesOfLastKeystroke(field, typed),
             message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(field->text(), typed);
    if (!message.isEmpty()) {
        QCOMPARE(window->focusWidget(), field);
    }
}
