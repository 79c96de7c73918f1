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

QLineEdit* NumberBox(const QString& name) {
    auto* box = Named<QLineEdit>(name);
    box->setFixedWidth(48);
    return box;
}

} // namespace

void WatermarkWindow::buildControls() {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildSettingsFrame());
    layout->addWidget(buildCanvas(), 1);
    resize(860, 440);
}

QGroupBox* WatermarkWindow::buildSettingsFrame() {
    const images::WatermarkSettings defaults;
    Frame1 = Named<QGroupBox>(u"Frame1"_s, u"文字水印设置"_s);
    Option1 = Named<QRadioButton>(u"Option1"_s, u"文字水印"_s);
    Option2 = Named<QRadioButton>(u"Option2"_s, u"图片水印"_s);
    Option1->setChecked(true);
    Text1 = Named<QLineEdit>(u"Text1"_s, defaults.text);
    Text2 = NumberBox(u"Text2"_s);
    Text2->setText(defaults.fontSize);
    Text3 = NumberBox(u"Text3"_s);
    Text3->setText(defaults.transparency);
    const QString channels[] = {defaults.red, defaults.green, defaults.blue};
    for (int n = 0; n < 3; ++n) {
        Text4[n] = Named<QLineEdit>(u"Text4_%1"_s.arg(n), channels[n], Frame1);
        Text4[n]->hide();
    }
    Text5 = Named<QLineEdit>(u"Text5"_s);
    Text5->setReadOnly(true);
    Text5->setFocusPolicy(Qt::NoFocus);
    Text5->setFixedWidth(48);
    Command4 = Named<QPushButton>(u"Command4"_s, u"取色"_s);
    Text6 = NumberBox(u"Text6"_s);
    Text6->setText(defaults.left);
    Text7 = NumberBox(u"Text7"_s);
    Text7->setText(defaults.top);
    Text8 = Named<QLineEdit>(u"Text8"_s, defaults.picturePath);
    Command6 = Named<QPushButton>(u"Command6"_s, u"取水印图"_s);
    Picture2 = Named<QLabel>(u"Picture2"_s);
    Picture2->setFixedSize(160, 64);
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Command2 = Named<QPushButton>(u"Command2"_s, u"测试水印"_s);
    Command7 = Named<QPushButton>(u"Command7"_s, u"主图复原"_s);
    Command5 = Named<QPushButton>(u"Command5"_s, u"保存设置"_s);

    auto* grid = new QGridLayout(Frame1);
    const auto label = [](const QString& text) { return new QLabel(text); };
    grid->addWidget(Option1, 0, 0, 1, 2);
    grid->addWidget(Option2, 0, 2, 1, 3);
    grid->addWidget(label(u"水印文字"_s), 1, 0);
    grid->addWidget(Text1, 1, 1, 1, 4);
    grid->addWidget(label(u"字号："_s), 2, 0);
    grid->addWidget(Text2, 2, 1);
    grid->addWidget(label(u"数值：12-72"_s), 2, 2, 1, 3);
    grid->addWidget(label(u"透明度："_s), 3, 0);
    grid->addWidget(Text3, 3, 1);
    grid->addWidget(label(u"%"_s), 3, 2);
    grid->addWidget(label(u"数值:0-100"_s), 3, 3, 1, 2);
    grid->addWidget(label(u"颜色"_s), 4, 0);
    grid->addWidget(Text5, 4, 1);
    grid->addWidget(Command4, 4, 2, 1, 2, Qt::AlignLeft);
    grid->addWidget(label(u"位置："_s), 5, 0);
    auto* position = new QHBoxLayout;
    const QList<QWidget*> positionRow{label(u"左边距"_s), Text6, label(u"%"_s),
                                      label(u"上边距"_s), Text7, label(u"%"_s)};
    for (QWidget* widget : positionRow) {
        position->addWidget(widget);
    }
    position->addStretch();
    grid->addLayout(position, 5, 1, 1, 4);
    grid->addWidget(label(u"水印图片"_s), 6, 0);
    grid->addWidget(Text8, 6, 1, 1, 3);
    grid->addWidget(Command6, 6, 4);
    grid->addWidget(Picture2, 7, 1, 1, 4);
    auto* commands = new QHBoxLayout;
    commands->addWidget(Command2);
    commands->addWidget(Command7);
    commands->addWidget(Command5);
    grid->addLayout(commands, 8, 0, 1, 5);
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(3, 1);
    return Frame1;
}

QWidget* WatermarkWindow::buildCanvas() {
    Picture1 = Named<FittedPicture>(u"Picture1"_s, QSize(420, 320));
    return Picture1;
}

} // namespace gui
