// The watermark window's controls and how they are laid out: the settings frame on the left, the
// canvas beside it, showing a marked picture whole however large it is.
#include "gui/FittedPicture.h"
#include "gui/Named.h"
#include "gui/WatermarkWindow.h"
#include "images/WatermarkSettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace gui {

namespace {

// The four number fields share this fixed width of 48; the colour sample is given the same width
// by hand.
QLineEdit* NumberBox(const QString& name) {
    auto* box = Named<QLineEdit>(name);
    box->setFixedWidth(48);
    return box;
}

} // namespace

void WatermarkWindow::buildControls() {
    // The settings frame keeps its natural width; the canvas has stretch 1 and takes any extra
    // width.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildSettingsFrame());
    layout->addWidget(buildCanvas(), 1);
    resize(860, 440);
}

QGroupBox* WatermarkWindow::buildSettingsFrame() {
    // Default-constructed settings supply the fields' starting text, which the constructor then
    // overwrites with the saved settings.
    const images::WatermarkSettings defaults;
    m_ui.settingsFrame = Named<QGroupBox>(u"Frame1"_s, u"文字水印设置"_s);
    m_ui.textModeOption = Named<QRadioButton>(u"Option1"_s, u"文字水印"_s);
    m_ui.pictureModeOption = Named<QRadioButton>(u"Option2"_s, u"图片水印"_s);
    // Text mode starts checked; showSettings may switch to the picture option.
    m_ui.textModeOption->setChecked(true);
    m_ui.textBox = Named<QLineEdit>(u"Text1"_s, defaults.text);
    m_ui.fontSizeBox = NumberBox(u"Text2"_s);
    m_ui.fontSizeBox->setText(defaults.fontSize);
    m_ui.transparencyBox = NumberBox(u"Text3"_s);
    m_ui.transparencyBox->setText(defaults.transparency);
    const QString channels[] = {defaults.red, defaults.green, defaults.blue};
    for (int n = 0; n < 3; ++n) {
        // The channel boxes get the frame as their parent and are hidden, never placed in the
        // grid; settings() reads them and chooseColour writes them.
        m_ui.colourChannelBoxes[n] =
            Named<QLineEdit>(u"Text4_%1"_s.arg(n), channels[n], m_ui.settingsFrame);
        m_ui.colourChannelBoxes[n]->hide();
    }
    m_ui.colourSample = Named<QLineEdit>(u"Text5"_s);
    // The sample only shows the colour: it is read-only and takes no focus, and the colour changes
    // only through the channel fields.
    m_ui.colourSample->setReadOnly(true);
    m_ui.colourSample->setFocusPolicy(Qt::NoFocus);
    m_ui.colourSample->setFixedWidth(48);
    m_ui.chooseColourButton = Named<QPushButton>(u"Command4"_s, u"取色"_s);
    m_ui.leftBox = NumberBox(u"Text6"_s);
    m_ui.leftBox->setText(defaults.left);
    m_ui.topBox = NumberBox(u"Text7"_s);
    m_ui.topBox->setText(defaults.top);
    m_ui.picturePathBox = Named<QLineEdit>(u"Text8"_s, defaults.picturePath);
    m_ui.choosePictureButton = Named<QPushButton>(u"Command6"_s, u"取水印图"_s);
    m_ui.pictureSample = Named<QLabel>(u"Picture2"_s);
    // A fixed 160 by 64 box with its picture held at the top left; a QLabel does not scale its
    // pixmap by default, so a larger picture is cut off at the box.
    m_ui.pictureSample->setFixedSize(160, 64);
    m_ui.pictureSample->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ui.testButton = Named<QPushButton>(u"Command2"_s, u"测试水印"_s);
    m_ui.restoreButton = Named<QPushButton>(u"Command7"_s, u"主图复原"_s);
    m_ui.saveButton = Named<QPushButton>(u"Command5"_s, u"保存设置"_s);

    // Five columns: labels in column 0, fields from column 1, with spans for the hints, the
    // buttons and the rows below.
    auto* grid = new QGridLayout(m_ui.settingsFrame);
    const auto label = [](const QString& text) { return new QLabel(text); };
    grid->addWidget(m_ui.textModeOption, 0, 0, 1, 2);
    grid->addWidget(m_ui.pictureModeOption, 0, 2, 1, 3);
    grid->addWidget(label(u"水印文字"_s), 1, 0);
    grid->addWidget(m_ui.textBox, 1, 1, 1, 4);
    grid->addWidget(label(u"字号："_s), 2, 0);
    grid->addWidget(m_ui.fontSizeBox, 2, 1);
    grid->addWidget(label(u"数值：12-72"_s), 2, 2, 1, 3);
    grid->addWidget(label(u"透明度："_s), 3, 0);
    grid->addWidget(m_ui.transparencyBox, 3, 1);
    grid->addWidget(label(u"%"_s), 3, 2);
    grid->addWidget(label(u"数值:0-100"_s), 3, 3, 1, 2);
    grid->addWidget(label(u"颜色"_s), 4, 0);
    grid->addWidget(m_ui.colourSample, 4, 1);
    grid->addWidget(m_ui.chooseColourButton, 4, 2, 1, 2, Qt::AlignLeft);
    grid->addWidget(label(u"位置："_s), 5, 0);
    // The position row sits in its own box layout so both pairs stand side by side within the
    // grid's span, with a stretch taking what is left.
    auto* position = new QHBoxLayout;
    const QList<QWidget*> positionRow{label(u"左边距"_s), m_ui.leftBox, label(u"%"_s),
                                      label(u"上边距"_s), m_ui.topBox,  label(u"%"_s)};
    for (QWidget* widget : positionRow) {
        position->addWidget(widget);
    }
    position->addStretch();
    grid->addLayout(position, 5, 1, 1, 4);
    grid->addWidget(label(u"水印图片"_s), 6, 0);
    grid->addWidget(m_ui.picturePathBox, 6, 1, 1, 3);
    grid->addWidget(m_ui.choosePictureButton, 6, 4);
    grid->addWidget(m_ui.pictureSample, 7, 1, 1, 4);
    auto* commands = new QHBoxLayout;
    commands->addWidget(m_ui.testButton);
    commands->addWidget(m_ui.restoreButton);
    commands->addWidget(m_ui.saveButton);
    grid->addLayout(commands, 8, 0, 1, 5);
    // The empty row 9 takes the spare height so the rows stay packed at the top; column 3 takes
    // the spare width.
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(3, 1);
    return m_ui.settingsFrame;
}

QWidget* WatermarkWindow::buildCanvas() {
    // m_ui.canvas is a QLabel pointer, so the FittedPicture is kept through it; the size 420 by
    // 320 is passed to FittedPicture.
    m_ui.canvas = Named<FittedPicture>(u"Picture1"_s, QSize(420, 320));
    return m_ui.canvas;
}

} // namespace gui
