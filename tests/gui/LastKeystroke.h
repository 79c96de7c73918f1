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
