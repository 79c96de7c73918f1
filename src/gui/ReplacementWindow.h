// The window that edits the five find-and-replace pairs the copy run applies to titles and
// descriptions.
#pragma once

#include "copyrun/ReplacementList.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace gui {

/// Opens with the pairs saved in "re.txt" and deletes itself when closed, so that the next window
/// reads the file again.
class ReplacementWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReplacementWindow(QWidget* parent = nullptr);

    /// The pairs as they stand in the fields, saved or not.
    copyrun::ReplacementList replacements() const;

private:
    // Each carries the window name beside it as its object name.
    struct Controls {
        std::array<QLineEdit*, 5> findBoxes{};        // Text1_0 … Text1_4
        std::array<QLineEdit*, 5> replacementBoxes{}; // Text2_0 … Text2_4
        QPushButton* saveButton = nullptr;            // Command1
    };

    void buildControls();
    void showReplacements(const copyrun::ReplacementList& list);
    void save();

    Controls m_ui;
};

} // namespace gui
