// The watermark window's behaviour: the load step, the mode buttons, the checks while typing and
// the commands.
#include "gui/WatermarkWindow.h"

#include "gui/CheckWhileTyping.h"
#include "gui/Dialogs.h"
#include "images/RenderWatermark.h"
#include "images/SampleProductPicture.h"
#include "images/WatermarkChecks.h"
#include "images/WatermarkPicture.h"
#include "web/Paths.h"
#include "web/TextMarkers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace gui {

// The canvas starts as the sample product picture and the watermark picture as the sample
// watermark; both can be replaced later.
WatermarkWindow::WatermarkWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_canvas(images::SampleProductPicture()),
      m_watermarkPicture(images::SampleWatermarkPicture()) {
    setObjectName(u"WatermarkWindow"_s);
    setWindowTitle(u"图片水印设置"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // Order matters: the controls must exist before anything is shown, and the connections must
    // exist before showSettings, so that loaded values go through the checks.
    buildControls();
    showCanvas(m_canvas);
    showWatermarkPicture(m_watermarkPicture);
    connectCommands();
    connectChecks();
    // Called directly because the default values were put into the fields before the connections
    // existed, so no signal updated the enabled state or the colour sample.
    showMode();
    showColour();

    // The checks run on the loaded values as on typed ones.
    showSettings(images::LoadWatermarkSettings(web::ProgramFolder()));
    // Starts from a copy of the sample; LoadWatermarkPicture fills it from the loaded path, and
    // when it returns false the sample stays on show.
    QImage picture = m_watermarkPicture;
    if (images::LoadWatermarkPicture(settings(), picture)) {
        showWatermarkPicture(picture);
    }
}

// Numbers are handed over as the text typed in their fields; parsing them is left to the images
// functions.
images::WatermarkSettings WatermarkWindow::settings() const {
    images::WatermarkSettings settings;
    settings.mode = m_ui.textModeOption->isChecked() ? images::WatermarkMode::Text
                                                     : images::WatermarkMode::Picture;
    settings.text = m_ui.textBox->text();
    settings.fontSize = m_ui.fontSizeBox->text();
    settings.transparency = m_ui.transparencyBox->text();
    settings.red = m_ui.colourChannelBoxes[0]->text();
    settings.green = m_ui.colourChannelBoxes[1]->text();
    settings.blue = m_ui.colourChannelBoxes[2]->text();
    settings.left = m_ui.leftBox->text();
    settings.top = m_ui.topBox->text();
    settings.picturePath = m_ui.picturePathBox->text();
    return settings;
}

void WatermarkWindow::showSettings(const images::WatermarkSettings& settings) {
    (settings.mode == images::WatermarkMode::Text ? m_ui.textModeOption : m_ui.pictureModeOption)
        ->setChecked(true);
    m_ui.textBox->setText(settings.text);
    m_ui.fontSizeBox->setText(settings.fontSize);
    m_ui.transparencyBox->setText(settings.transparency);
    m_ui.colourChannelBoxes[0]->setText(settings.red);
    m_ui.colourChannelBoxes[1]->setText(settings.green);
    m_ui.colourChannelBoxes[2]->setText(settings.blue);
    m_ui.leftBox->setText(settings.left);
    m_ui.topBox->setText(settings.top);
    m_ui.picturePathBox->setText(settings.picturePath);
}

// The image is kept in m_canvas, which testWatermark stamps onto; the label shows a pixmap made
// from it.
void WatermarkWindow::showCanvas(const QImage& picture) {
    m_canvas = picture;
    m_ui.canvas->setPixmap(QPixmap::fromImage(m_canvas));
}

void WatermarkWindow::showWatermarkPicture(const QImage& picture) {
    m_watermarkPicture = picture;
    m_ui.pictureSample->setPixmap(QPixmap::fromImage(m_watermarkPicture));
}

void WatermarkWindow::connectCommands() {
    // toggled fires both when the text option is checked and when it is unchecked, so this one
    // connection covers both switches.
    connect(m_ui.textModeOption, &QRadioButton::toggled, this, &WatermarkWindow::showMode);
    for (QLineEdit* channel : m_ui.colourChannelBoxes) {
        // Each channel change, whether typed or set by chooseColour, repaints the colour sample.
        connect(channel, &QLineEdit::textChanged, this, &WatermarkWindow::showColour);
    }
    connect(m_ui.chooseColourButton, &QPushButton::clicked, this, &WatermarkWindow::chooseColour);
    connect(m_ui.choosePictureButton, &QPushButton::clicked, this,
            &WatermarkWindow::chooseWatermarkPicture);
    connect(m_ui.testButton, &QPushButton::clicked, this, &WatermarkWindow::testWatermark);
    // Replaces the canvas with the restored sample, dropping test stamps and any picture a run put
    // there.
    connect(m_ui.restoreButton, &QPushButton::clicked, this,
            [this] { showCanvas(images::RestoredSamplePicture()); });
    connect(m_ui.saveButton, &QPushButton::clicked, this, &WatermarkWindow::save);
}

// A refused number stays as typed, with the focus back in its field; a refused text goes.
void WatermarkWindow::connectChecks() {
    connect(m_ui.textBox, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Removes every '#' and keeps the cursor in place: for "a#b" with the cursor at 3, kept is
        // "ab" and the cursor moves to 3 - 1 = 2. setText fires textChanged again with the kept
        // text, which runs the problem check, so this pass returns.
        if (const QString kept = images::WithoutHashes(text); kept != text) {
            const int cursor = m_ui.textBox->cursorPosition();
            m_ui.textBox->setText(kept); // checked again as it changes
            m_ui.textBox->setCursorPosition(cursor -
                                            static_cast<int>(text.left(cursor).count(u'#')));
            return;
        }
        // A text with a problem is cleared completely; clear fires textChanged again with the
        // empty text.
        if (const QString problem = images::WatermarkTextProblem(text); !problem.isEmpty()) {
            ShowMessage(this, problem);
            m_ui.textBox->clear();
            m_ui.textBox->setFocus();
        }
    });
    // Each number field is paired with the function that returns its problem text, empty when the
    // value is accepted.
    const std::pair<QLineEdit*, QString (*)(const QString&)> checks[] = {
        {m_ui.fontSizeBox, &images::FontSizeProblem},
        {m_ui.transparencyBox, &images::PercentProblem},
        {m_ui.leftBox, &images::PercentProblem},
        {m_ui.topBox, &images::PercentProblem},
    };
    for (const auto& [box, problemOf] : checks) {
        CheckWhileTyping(box, problemOf);
    }
}

// Transparency and position serve both modes; the rest belongs to one.
void WatermarkWindow::showMode() {
    // Transparency, left and top are not touched, so they stay enabled in both modes.
    const bool textMode = m_ui.textModeOption->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui.textBox, m_ui.fontSizeBox, m_ui.chooseColourButton}) {
        control->setEnabled(textMode);
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui.picturePathBox, m_ui.choosePictureButton}) {
        control->setEnabled(!textMode);
    }
}

void WatermarkWindow::showColour() {
    // WatermarkColour builds the colour from the channel fields read by settings(); name() gives
    // the "#rrggbb" form that the style sheet uses as the background.
    m_ui.colourSample->setStyleSheet(
        u"QLineEdit { background: %1; }"_s.arg(images::WatermarkColour(settings()).name()));
}

void WatermarkWindow::chooseColour() {
    // The dialog opens on the current colour; an empty result leaves the channel fields as they
    // are.
    const std::optional<QColor> chosen = ChooseColour(this, images::WatermarkColour(settings()));
    if (!chosen) {
        return;
    }
    // Each setText fires showColour, so the sample ends with the chosen colour after the third.
    m_ui.colourChannelBoxes[0]->setText(QString::number(chosen->red()));
    m_ui.colourChannelBoxes[1]->setText(QString::number(chosen->green()));
    m_ui.colourChannelBoxes[2]->setText(QString::number(chosen->blue()));
}

void WatermarkWindow::chooseWatermarkPicture() {
    // The dialog starts from the path in the box; the choice is trimmed of blanks before it is
    // tested, and the filter lists each extension in both cases.
    const QString chosen = web::TrimBlanks(ChooseFile(
        this, {app::FileRequest::Kind::Open, QString(),
               u"图片文件(*.jpg *.gif *.bmp *.JPG *.GIF *.BMP)"_s, m_ui.picturePathBox->text()}));
    // A refused or empty choice leaves both the path and the picture as they were.
    if (!images::IsWatermarkPictureChoice(chosen)) {
        return;
    }
    m_ui.picturePathBox->setText(chosen);
    // settings() now carries the new path, set just above; if loading fails the old picture stays.
    QImage picture = m_watermarkPicture;
    if (images::LoadWatermarkPicture(settings(), picture)) {
        showWatermarkPicture(picture);
    }
}

// Every press stamps again onto what the canvas shows.
void WatermarkWindow::testWatermark() {
    // RenderWatermark draws onto m_canvas itself, so repeated tests add up; showCanvas then puts
    // the stamped image back on show.
    images::RenderWatermark(m_canvas, settings(), m_watermarkPicture);
    showCanvas(m_canvas);
}

void WatermarkWindow::save() {
    // The message on failure names setsy.txt; the controls keep their values either way.
    if (images::SaveWatermarkSettings(settings(), web::ProgramFolder())) {
        ShowMessage(this, u"保存完成"_s);
    } else {
        ShowMessage(this, u"无法写入setsy.txt，水印设置没有保存"_s);
    }
}

} // namespace gui
