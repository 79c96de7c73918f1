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

WatermarkWindow::WatermarkWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_canvas(images::SampleProductPicture()),
      m_watermarkPicture(images::SampleWatermarkPicture()) {
    setObjectName(u"WatermarkWindow"_s);
    setWindowTitle(u"图片水印设置"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    showCanvas(m_canvas);
    showWatermarkPicture(m_watermarkPicture);
    connectCommands();
    connectChecks();
    showMode();
    showColour();

    // The checks run on the loaded values as on typed ones.
    showSettings(images::LoadWatermarkSettings(web::ProgramFolder()));
    QImage picture = m_watermarkPicture;
    if (images::LoadWatermarkPicture(settings(), picture)) {
        showWatermarkPicture(picture);
    }
}

images::WatermarkSettings WatermarkWindow::settings() const {
    images::WatermarkSettings settings;
    settings.mode =
        Option1->isChecked() ? images::WatermarkMode::Text : images::WatermarkMode::Picture;
    settings.text = Text1->text();
    settings.fontSize = Text2->text();
    settings.transparency = Text3->text();
    settings.red = Text4[0]->text();
    settings.green = Text4[1]->text();
    settings.blue = Text4[2]->text();
    settings.left = Text6->text();
    settings.top = Text7->text();
    settings.picturePath = Text8->text();
    return settings;
}

void WatermarkWindow::showSettings(const images::WatermarkSettings& settings) {
    (settings.mode == images::WatermarkMode::Text ? Option1 : Option2)->setChecked(true);
    Text1->setText(settings.text);
    Text2->setText(settings.fontSize);
    Text3->setText(settings.transparency);
    Text4[0]->setText(settings.red);
    Text4[1]->setText(settings.green);
    Text4[2]->setText(settings.blue);
    Text6->setText(settings.left);
    Text7->setText(settings.top);
    Text8->setText(settings.picturePath);
}

void WatermarkWindow::showCanvas(const QImage& picture) {
    m_canvas = picture;
    Picture1->setPixmap(QPixmap::fromImage(m_canvas));
}

void WatermarkWindow::showWatermarkPicture(const QImage& picture) {
    m_watermarkPicture = picture;
    Picture2->setPixmap(QPixmap::fromImage(m_watermarkPicture));
}

void WatermarkWindow::connectCommands() {
    connect(Option1, &QRadioButton::toggled, this, &WatermarkWindow::showMode);
    for (QLineEdit* channel : Text4) {
        connect(channel, &QLineEdit::textChanged, this, &WatermarkWindow::showColour);
    }
    connect(Command4, &QPushButton::clicked, this, &WatermarkWindow::chooseColour);
    connect(Command6, &QPushButton::clicked, this, &WatermarkWindow::chooseWatermarkPicture);
    connect(Command2, &QPushButton::clicked, this, &WatermarkWindow::testWatermark);
    connect(Command7, &QPushButton::clicked, this,
            [this] { showCanvas(images::RestoredSamplePicture()); });
    connect(Command5, &QPushButton::clicked, this, &WatermarkWindow::save);
}

// A refused number stays as typed, with the focus back in its field; a refused text goes.
void WatermarkWindow::connectChecks() {
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (const QString kept = images::WithoutHashes(text); kept != text) {
            const int cursor = Text1->cursorPosition();
            Text1->setText(kept); // checked again as it changes
            Text1->setCursorPosition(cursor - static_cast<int>(text.left(cursor).count(u'#')));
            return;
        }
        if (const QString problem = images::WatermarkTextProblem(text); !problem.isEmpty()) {
            ShowMessage(this, problem);
            Text1->clear();
            Text1->setFocus();
        }
    });
    const std::pair<QLineEdit*, QString (*)(const QString&)> checks[] = {
        {Text2, &images::FontSizeProblem},
        {Text3, &images::PercentProblem},
        {Text6, &images::PercentProblem},
        {Text7, &images::PercentProblem},
    };
    for (const auto& [box, problemOf] : checks) {
        CheckWhileTyping(box, problemOf);
    }
}

// Transparency and position serve both modes; the rest belongs to one.
void WatermarkWindow::showMode() {
    const bool textMode = Option1->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{Text1, Text2, Command4}) {
        control->setEnabled(textMode);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{Text8, Command6}) {
        control->setEnabled(!textMode);
    }
}

void WatermarkWindow::showColour() {
    Text5->setStyleSheet(
        u"QLineEdit { background: %1; }"_s.arg(images::WatermarkColour(settings()).name()));
}

void WatermarkWindow::chooseColour() {
    const std::optional<QColor> chosen = ChooseColour(this, images::WatermarkColour(settings()));
    if (!chosen) {
        return;
    }
    Text4[0]->setText(QString::number(chosen->red()));
    Text4[1]->setText(QString::number(chosen->green()));
    Text4[2]->setText(QString::number(chosen->blue()));
}

void WatermarkWindow::chooseWatermarkPicture() {
    const QString chosen = web::TrimBlanks(
        ChooseFile(this, {app::FileRequest::Kind::Open, QString(),
                          u"图片文件(*.jpg *.gif *.bmp *.JPG *.GIF *.BMP)"_s, Text8->text()}));
    if (!images::IsWatermarkPictureChoice(chosen)) {
        return;
    }
    Text8->setText(chosen);
    QImage picture = m_watermarkPicture;
    if (images::LoadWatermarkPicture(settings(), picture)) {
        showWatermarkPicture(picture);
    }
}

// Every press stamps again onto what the canvas shows.
void WatermarkWindow::testWatermark() {
    images::RenderWatermark(m_canvas, settings(), m_watermarkPicture);
    showCanvas(m_canvas);
}

void WatermarkWindow::save() {
    if (images::SaveWatermarkSettings(settings(), web::ProgramFolder())) {
        ShowMessage(this, u"保存完成"_s);
    } else {
        ShowMessage(this, u"无法写入setsy.txt，水印设置没有保存"_s);
    }
}

} // namespace gui
