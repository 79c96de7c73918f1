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

    // The controls, under their window names (Text4_0 ... Text4_2 are hidden).
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    std::array<QLineEdit*, 3> Text4;
    QLineEdit* Text5;
    QPushButton* Command4;
    QLineEdit* Text6;
    QLineEdit* Text7;
    QLineEdit* Text8;
    QPushButton* Command6;
    QLabel* Picture2;
    QPushButton* Command2;
    QPushButton* Command7;
    QPushButton* Command5;
    QLabel* Picture1;

private:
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

    QImage m_canvas;
    QImage m_watermarkPicture;
};

} // namespace gui
