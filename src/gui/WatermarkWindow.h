// The window that sets the watermark of the copy run's description pictures and tries it on a
// sample picture.
#pragma once

#include "images/WatermarkSettings.h"

#include <QImage>
#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gui {

/// Opens with the settings saved in "setsy.txt" and deletes itself when closed, so that the next
/// window reads the file again. It owns the canvas and the watermark picture the marks are
/// rendered with.
class WatermarkWindow : public QWidget {
    Q_OBJECT

public:
    explicit WatermarkWindow(QWidget* parent = nullptr);

    /// The settings as they stand in the controls, saved or not.
    images::WatermarkSettings settings() const;
    /// The picture a picture watermark stamps, as the window shows it.
    const QImage& watermarkPicture() const { return m_watermarkPicture; }
    /// Puts picture on the canvas, such as the copy run's last marked picture.
    void showCanvas(const QImage& picture);

private:
    // Each carries the window name beside it as its object name.
    struct Controls {
        QGroupBox* settingsFrame = nullptr;             // Frame1
        QRadioButton* textModeOption = nullptr;         // Option1
        QRadioButton* pictureModeOption = nullptr;      // Option2
        QLineEdit* textBox = nullptr;                   // Text1
        QLineEdit* fontSizeBox = nullptr;               // Text2
        QLineEdit* transparencyBox = nullptr;           // Text3
        std::array<QLineEdit*, 3> colourChannelBoxes{}; // Text4_0 … Text4_2, hidden
        QLineEdit* colourSample = nullptr;              // Text5
        QPushButton* chooseColourButton = nullptr;      // Command4
        QLineEdit* leftBox = nullptr;                   // Text6
        QLineEdit* topBox = nullptr;                    // Text7
        QLineEdit* picturePathBox = nullptr;            // Text8
        QPushButton* choosePictureButton = nullptr;     // Command6
        QLabel* pictureSample = nullptr;                // Picture2
        QPushButton* testButton = nullptr;              // Command2
        QPushButton* restoreButton = nullptr;           // Command7
        QPushButton* saveButton = nullptr;              // Command5
        QLabel* canvas = nullptr;                       // Picture1
    };

    void buildControls();
    QGroupBox* buildSettingsFrame();
    QWidget* buildCanvas();
    void connectCommands();
    void connectChecks();

    void showSettings(const images::WatermarkSettings& settings);
    void showMode();
    void showColour();
    void showWatermarkPicture(const QImage& picture);
    void chooseColour();
    void chooseWatermarkPicture();
    void testWatermark();
    void save();

    Controls m_ui;
    QImage m_canvas;
    QImage m_watermarkPicture;
};

} // namespace gui
