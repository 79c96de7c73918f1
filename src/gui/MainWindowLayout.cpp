// The main window's controls and how they are laid out: the list takes the room the window gains.
#include "copyrun/CopyRun.h"
#include "gui/ClearOnClick.h"
#include "gui/LinkLabel.h"
#include "gui/MainWindow.h"
#include "gui/Named.h"
#include "gui/SkinnedFrame.h"
#include "urls/CollectionRun.h"
#include "urls/UrlList.h"
#include "vendor/VendorServer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace gui {

namespace {

// The longest progress line of a run over the largest collection, with its picture counter.
constexpr QStringView longestProgressLine =
    u"共1999件商品，正在下载第1999件商品，共需下载99张图片，正在下载第99张";
constexpr int progressBarWidth = 120;

QLineEdit* TextBox(const QString& name, const QString& text = QString(), int width = 0) {
    auto* box = Named<QLineEdit>(name, text);
    if (width > 0) {
        box->setFixedWidth(width);
    }
    return box;
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        if (widget == nullptr) {
            row->addStretch();
        } else {
            row->addWidget(widget);
        }
    }
    return row;
}

} // namespace

void MainWindow::buildControls() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(buildTopRow());

    auto* middle = new QHBoxLayout;
    middle->addWidget(buildListPanel(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(buildFormatPanel());
    right->addWidget(buildOptionsPanel());
    right->addStretch();
    middle->addLayout(right);
    layout->addLayout(middle, 1);

    layout->addWidget(buildProgressPanel());

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buildOwnShopPanel(), 1);
    bottom->addWidget(buildLinksColumn());
    layout->addLayout(bottom);
    m_frame = new SkinnedFrame(content, this);
}

QWidget* MainWindow::buildTopRow() {
    Combo1 = Named<QComboBox>(u"Combo1"_s);
    Combo1->addItems({QString::fromUtf16(urls::CategoryModeText),
                      QString::fromUtf16(urls::ItemModeText),
                      QString::fromUtf16(urls::ShopModeText)});
    Combo1->setCurrentIndex(1);
    Text2 = TextBox(u"Text2"_s, u"http://item.jd.com/1000001.html"_s);
    ClearOnClick(Text2);
    Command7 = Named<QPushButton>(u"Command7"_s, u"添加网址"_s);
    Command2 = Named<QPushButton>(u"Command2"_s, u"导入网址"_s);
    Label10 = Named<LinkLabel>(u"Label10"_s, u"软件教程"_s);
    // Enter in the address box adds the address, as the button does when it can.
    connect(Text2, &QLineEdit::returnPressed, Command7, &QPushButton::click);

    auto* row = new QWidget;
    auto* layout = Row({Combo1, Text2, Command7, Command2, Label10});
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setStretchFactor(Text2, 1);
    row->setLayout(layout);
    return row;
}

QGroupBox* MainWindow::buildListPanel() {
    List1 = Named<QListView>(u"List1"_s);
    List1->setUniformItemSizes(true);
    Label8 = Named<QLabel>(u"Label8"_s, u"宝贝数:"_s);
    // Room for the fullest list's count, so that counting does not widen the window.
    Label8->setMinimumWidth(
        Label8->fontMetrics().horizontalAdvance(urls::CounterText(urls::UrlList::MaxEntries)));
    Command9 = Named<QPushButton>(u"Command9"_s, u"删除"_s);
    Command11 = Named<QPushButton>(u"Command11"_s, u"清空"_s);
    Command3 = Named<QPushButton>(u"Command3"_s, u"导出网址"_s);

    auto* panel = new QGroupBox(u"网址ID：商品名"_s);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(List1, 1);
    layout->addLayout(Row({Label8, nullptr, Command9, Command11, Command3}));
    return panel;
}

QGroupBox* MainWindow::buildFormatPanel() {
    Option3 = Named<QRadioButton>(u"Option3"_s, u"制作淘宝助理、京东京麦平台和阿里巴巴数据"_s);
    Option3->setChecked(true);
    Option2 = Named<QRadioButton>(u"Option2"_s, u"制作拍拍数据"_s);
    Command14 = Named<QPushButton>(u"Command14"_s, u"CSV文件位置"_s);
    Command14->setEnabled(false);
    Text1 = TextBox(u"Text1"_s);
    Command12 = Named<QPushButton>(u"Command12"_s, u"制作复制数据"_s);
    Command12->setEnabled(false);

    auto* panel = new QGroupBox(u"转换格式"_s);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(Option3);
    layout->addWidget(Option2);
    auto* path = Row({Command14, Text1});
    path->setStretchFactor(Text1, 1);
    layout->addLayout(path);
    layout->addWidget(Command12);
    return panel;
}

QGroupBox* MainWindow::buildProgressPanel() {
    Label6 = Named<QLabel>(u"Label6"_s, u"导出过程提示"_s);
    NoteLabel = Named<QLabel>(u"NoteLabel"_s);
    NoteLabel->setStyleSheet(u"color: #555;"_s);
    for (QLabel* line : {Label6, NoteLabel}) {
        // The lines change with every product: their texts must move neither the bars nor the
        // window's size, and the longest progress line still fits at the window's least width.
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        line->setMinimumWidth(
            line->fontMetrics().horizontalAdvance(longestProgressLine.toString()));
        line->setFixedHeight(line->fontMetrics().height());
    }
    ProgressBar = Named<QProgressBar>(u"ProgressBar"_s);
    PictureBar = Named<QProgressBar>(u"PictureBar"_s);
    PictureBar->setMaximumHeight(6);
    PictureBar->setTextVisible(false);
    for (QProgressBar* bar : {ProgressBar, PictureBar}) {
        bar->setFixedWidth(progressBarWidth);
        bar->hide();
        // A hidden bar keeps its room, so that the panel does not jump when a run starts.
        QSizePolicy policy = bar->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        bar->setSizePolicy(policy);
    }
    StopButton = Named<QPushButton>(u"StopButton"_s, u"停止"_s);
    StopButton->setEnabled(false);

    auto* panel = new QGroupBox(u"导出过程提示"_s);
    auto* layout = new QGridLayout(panel);
    layout->addWidget(Label6, 0, 0);
    layout->addWidget(ProgressBar, 0, 1);
    layout->addWidget(StopButton, 0, 2, 2, 1);
    layout->addWidget(NoteLabel, 1, 0);
    layout->addWidget(PictureBar, 1, 1);
    layout->setColumnStretch(0, 1);
    return panel;
}

QGroupBox* MainWindow::buildOptionsPanel() {
    Check1 = Named<QCheckBox>(u"Check1"_s, u"价格调整"_s);
    Text13 = TextBox(u"Text13"_s, u"100"_s, 64);
    Text14 = TextBox(u"Text14"_s, u"0"_s, 32);
    Check2 = Named<QCheckBox>(u"Check2"_s, u"库存调整,统一为"_s);
    Text15 = TextBox(u"Text15"_s, u"100"_s, 64);
    ConnectionsBox = Named<QSpinBox>(u"ConnectionsBox"_s);
    ConnectionsBox->setRange(1, copyrun::MaxConnections);
    ConnectionsBox->setValue(copyrun::CopyRunSettings().connections);
    ConnectionsBox->setToolTip(u"同时下载的图片数：1为逐张下载"_s);
    Check8 = Named<QCheckBox>(u"Check8"_s, u"去掉京东商品链接"_s);
    Check8->setChecked(true);
    Check6 = Named<QCheckBox>(u"Check6"_s, u"不下载描述图片"_s);
    Check4 = Named<QCheckBox>(u"Check4"_s, u"使用水印"_s);
    Command6 = Named<QPushButton>(u"Command6"_s, u"设置水印"_s);
    Check5 = Named<QCheckBox>(u"Check5"_s, u"使用替换"_s);
    Command4 = Named<QPushButton>(u"Command4"_s, u"设置替换"_s);

    auto* panel = new QGroupBox(u"参数"_s);
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(
        Row({Check1, Text13, new QLabel(u"%"_s), new QLabel(u"保留小数位"_s), Text14, nullptr}));
    layout->addLayout(
        Row({Check2, Text15, nullptr, new QLabel(u"同时下载图片"_s), ConnectionsBox}));
    layout->addLayout(Row({Check8, Check6, nullptr}));
    layout->addLayout(Row({Check4, Command6, nullptr, Check5, Command4, nullptr}));
    return panel;
}

QGroupBox* MainWindow::buildOwnShopPanel() {
    Text8 = TextBox(u"Text8"_s, u"输入自己店的首页网址"_s);
    ClearOnClick(Text8);
    Command10 = Named<QPushButton>(u"Command10"_s, u"查 询"_s);
    Text9 = TextBox(u"Text9"_s);
    Text12 = TextBox(u"Text12"_s);
    List2 = Named<QListWidget>(u"List2"_s);
    List2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List2->setMinimumHeight(48);
    Command13 = Named<QPushButton>(u"Command13"_s, u"商品导入到选择的类目"_s);
    Command13->setEnabled(false);
    Text10 = TextBox(u"Text10"_s);
    Text11 = TextBox(u"Text11"_s);

    Frame8 = Named<QGroupBox>(u"Frame8"_s, u"检测自已的店铺"_s);
    auto* layout = new QGridLayout(Frame8);
    layout->addWidget(Text8, 0, 0, 1, 3);
    layout->addWidget(Command10, 0, 3);
    layout->addWidget(new QLabel(u"邮费模板ID"_s), 1, 0);
    layout->addWidget(Text9, 1, 1);
    layout->addWidget(new QLabel(u"所在地"_s), 1, 2);
    layout->addWidget(Text12, 1, 3);
    layout->addWidget(Text10, 2, 0, 1, 4);
    layout->addWidget(new QLabel(u"店铺类目"_s), 0, 4);
    layout->addWidget(Command13, 2, 4);
    layout->addWidget(List2, 0, 5, 3, 1);
    layout->addWidget(Text11, 3, 0);
    Text11->hide();
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    layout->setColumnStretch(5, 1);
    return Frame8;
}

QWidget* MainWindow::buildLinksColumn() {
    Label13 = Named<LinkLabel>(u"Label13"_s, u"软件教程"_s);
    Label5 = Named<LinkLabel>(u"Label5"_s, u"软件升级"_s);
    Label11 = Named<LinkLabel>(u"Label11"_s, u"软件官方网站："_s);
    Label3 = Named<LinkLabel>(u"Label3"_s,
                              vendor::VendorAddress(vendor::CurrentVendorHosts().primary, u"/"_s));
    Command5 = Named<QPushButton>(u"Command5"_s, u"退出软件"_s);

    auto* column = new QWidget;
    auto* layout = new QGridLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Label13, 0, 0);
    layout->addWidget(Label5, 0, 1);
    layout->addWidget(Label11, 1, 0, 1, 2);
    layout->addWidget(Label3, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);
    layout->addWidget(Command5, 4, 0, 1, 2);
    return column;
}

// Tab order as the controls are read: top row, list, format, options, own shop, links.
void MainWindow::setTabOrder() {
    const QList<QWidget*> order{
        Combo1,    Text2,   Command7, Command2,  Label10,        List1,     Command9,   Command11,
        Command3,  Option3, Option2,  Command14, Text1,          Command12, StopButton, Check1,
        Text13,    Text14,  Check2,   Text15,    ConnectionsBox, Check8,    Check6,     Check4,
        Command6,  Check5,  Command4, Text8,     Command10,      Text9,     Text12,     List2,
        Command13, Text10,  Label13,  Label5,    Label11,        Label3,    Command5};
    for (qsizetype at = 1; at < order.size(); ++at) {
        QWidget::setTabOrder(order.at(at - 1), order.at(at));
    }
}

} // namespace gui
