// The main window's controls and how they are laid out: the list takes the room the window gains.
#include "copyrun/CopyRun.h"
#include "gui/ClearOnClick.h"
#include "gui/LinkLabel.h"
#include "gui/MainWindow.h"
#include "gui/ModeChoices.h"
#include "gui/Named.h"
#include "gui/SkinnedFrame.h"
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
// Both bars share this fixed width, so the grid column that holds them keeps one size whatever
// their values or visibility.
constexpr int progressBarWidth = 120;

// Makes a named line edit. A width of zero or less leaves the width to the layout, and a positive
// width fixes it: the price percent box gets 64 pixels, and the decimals box gets 32.
QLineEdit* TextBox(const QString& name, const QString& text = QString(), int width = 0) {
    auto* box = Named<QLineEdit>(name, text);
    if (width > 0) {
        box->setFixedWidth(width);
    }
    return box;
}

// Lays the widgets out left to right in list order, and each nullptr becomes a stretch. Row({a,
// nullptr, b}) therefore keeps a at the left and pushes b to the right edge, and a trailing
// nullptr keeps everything packed to the left.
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

// The build functions fill m_ui as they go. setTabOrder and any wiring read those pointers, which
// stay nullptr until this has run.
void MainWindow::buildControls() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(buildTopRow());

    auto* middle = new QHBoxLayout;
    // Stretch 1 lets the list panel take the width the window gains, while the format and options
    // column keeps its size.
    middle->addWidget(buildListPanel(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(buildFormatPanel());
    right->addWidget(buildOptionsPanel());
    // The stretch keeps the format and options panels at the top of the right column when the list
    // grows taller than they are.
    right->addStretch();
    middle->addLayout(right);
    // Stretch 1 gives this middle row the height the window gains, so only the list grows taller.
    layout->addLayout(middle, 1);

    layout->addWidget(buildProgressPanel());

    auto* bottom = new QHBoxLayout;
    // Stretch 1 gives the own-shop panel the spare width, so the links column stays as narrow as
    // its contents.
    bottom->addWidget(buildOwnShopPanel(), 1);
    bottom->addWidget(buildLinksColumn());
    layout->addLayout(bottom);
    // The finished content widget goes into the frame, which is parented to the window and kept in
    // m_frame.
    m_frame = new SkinnedFrame(content, this);
}

QWidget* MainWindow::buildTopRow() {
    m_ui.modeBox = Named<QComboBox>(u"Combo1"_s);
    // One item per ModeChoices entry in array order, so a box index is also an index into
    // ModeChoices.
    for (const ModeChoice& choice : ModeChoices) {
        m_ui.modeBox->addItem(choice.caption.toString());
    }
    // Index 1 is the Item entry of ModeChoices, which matches the sample item address put into the
    // address box below.
    m_ui.modeBox->setCurrentIndex(1);
    m_ui.addressBox = TextBox(u"Text2"_s, u"http://item.jd.com/1000001.html"_s);
    ClearOnClick(m_ui.addressBox);
    m_ui.addAddressButton = Named<QPushButton>(u"Command7"_s, u"添加网址"_s);
    m_ui.importButton = Named<QPushButton>(u"Command2"_s, u"导入网址"_s);
    m_ui.tutorialLink = Named<LinkLabel>(u"Label10"_s, u"软件教程"_s);
    // Enter in the address box adds the address, as the button does when it can.
    connect(m_ui.addressBox, &QLineEdit::returnPressed, m_ui.addAddressButton, &QPushButton::click);

    auto* row = new QWidget;
    auto* layout = Row({m_ui.modeBox, m_ui.addressBox, m_ui.addAddressButton, m_ui.importButton,
                        m_ui.tutorialLink});
    layout->setContentsMargins(0, 0, 0, 0);
    // The address box takes the row's spare width, and the buttons and link keep their own sizes.
    layout->setStretchFactor(m_ui.addressBox, 1);
    row->setLayout(layout);
    return row;
}

QGroupBox* MainWindow::buildListPanel() {
    m_ui.productList = Named<QListView>(u"List1"_s);
    // Every row is declared the same height, so the view need not measure each entry of a long
    // list.
    m_ui.productList->setUniformItemSizes(true);
    m_ui.counterLabel = Named<QLabel>(u"Label8"_s, u"宝贝数:"_s);
    // Room for the fullest list's count, so that counting does not widen the window.
    m_ui.counterLabel->setMinimumWidth(m_ui.counterLabel->fontMetrics().horizontalAdvance(
        urls::CounterText(urls::UrlList::MaxEntries)));
    m_ui.deleteButton = Named<QPushButton>(u"Command9"_s, u"删除"_s);
    m_ui.clearButton = Named<QPushButton>(u"Command11"_s, u"清空"_s);
    m_ui.exportButton = Named<QPushButton>(u"Command3"_s, u"导出网址"_s);

    auto* panel = new QGroupBox(u"网址ID：商品名"_s);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(m_ui.productList, 1);
    layout->addLayout(
        Row({m_ui.counterLabel, nullptr, m_ui.deleteButton, m_ui.clearButton, m_ui.exportButton}));
    return panel;
}

QGroupBox* MainWindow::buildFormatPanel() {
    m_ui.taobaoFormatOption =
        Named<QRadioButton>(u"Option3"_s, u"制作淘宝助理、京东京麦平台和阿里巴巴数据"_s);
    // The two options share the panel as parent, and radio buttons with the same parent exclude
    // each other, so checking this one at start means exactly one format is chosen.
    m_ui.taobaoFormatOption->setChecked(true);
    m_ui.paipaiFormatOption = Named<QRadioButton>(u"Option2"_s, u"制作拍拍数据"_s);
    m_ui.csvPathButton = Named<QPushButton>(u"Command14"_s, u"CSV文件位置"_s);
    // Both the path button and the copy run button start disabled, and nothing in the layout
    // enables them.
    m_ui.csvPathButton->setEnabled(false);
    m_ui.csvPathBox = TextBox(u"Text1"_s);
    m_ui.copyRunButton = Named<QPushButton>(u"Command12"_s, u"制作复制数据"_s);
    m_ui.copyRunButton->setEnabled(false);

    auto* panel = new QGroupBox(u"转换格式"_s);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(m_ui.taobaoFormatOption);
    layout->addWidget(m_ui.paipaiFormatOption);
    // The path box gets the stretch, so the button beside it keeps its size.
    auto* path = Row({m_ui.csvPathButton, m_ui.csvPathBox});
    path->setStretchFactor(m_ui.csvPathBox, 1);
    layout->addLayout(path);
    layout->addWidget(m_ui.copyRunButton);
    return panel;
}

QGroupBox* MainWindow::buildProgressPanel() {
    m_ui.progressLine = Named<QLabel>(u"Label6"_s, u"导出过程提示"_s);
    m_ui.noteLine = Named<QLabel>(u"NoteLabel"_s);
    // The note line is drawn grey so that it reads as secondary to the progress line above it.
    m_ui.noteLine->setStyleSheet(u"color: #555;"_s);
    for (QLabel* line : {m_ui.progressLine, m_ui.noteLine}) {
        // The lines change with every product: their texts must move neither the bars nor the
        // window's size, and the longest progress line still fits at the window's least width.
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        line->setMinimumWidth(
            line->fontMetrics().horizontalAdvance(longestProgressLine.toString()));
        // One text line high, so an empty text or a longer one never changes the panel's height.
        line->setFixedHeight(line->fontMetrics().height());
    }
    m_ui.progressBar = Named<QProgressBar>(u"ProgressBar"_s);
    m_ui.pictureBar = Named<QProgressBar>(u"PictureBar"_s);
    // A thin bar of at most 6 pixels carries no text, which would not fit in it.
    m_ui.pictureBar->setMaximumHeight(6);
    m_ui.pictureBar->setTextVisible(false);
    for (QProgressBar* bar : {m_ui.progressBar, m_ui.pictureBar}) {
        bar->setFixedWidth(progressBarWidth);
        // Both bars start hidden, and only code outside the layout shows them.
        bar->hide();
        // A hidden bar keeps its room, so that the panel does not jump when a run starts.
        QSizePolicy policy = bar->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        bar->setSizePolicy(policy);
    }
    m_ui.stopButton = Named<QPushButton>(u"StopButton"_s, u"停止"_s);
    m_ui.stopButton->setEnabled(false);

    auto* panel = new QGroupBox(u"导出过程提示"_s);
    auto* layout = new QGridLayout(panel);
    layout->addWidget(m_ui.progressLine, 0, 0);
    layout->addWidget(m_ui.progressBar, 0, 1);
    // The stop button spans both rows in column 2, beside both bars.
    layout->addWidget(m_ui.stopButton, 0, 2, 2, 1);
    layout->addWidget(m_ui.noteLine, 1, 0);
    layout->addWidget(m_ui.pictureBar, 1, 1);
    // Only the text column stretches, so the extra width goes to the lines and the bars stay at
    // progressBarWidth.
    layout->setColumnStretch(0, 1);
    return panel;
}

QGroupBox* MainWindow::buildOptionsPanel() {
    m_ui.adjustPriceCheck = Named<QCheckBox>(u"Check1"_s, u"价格调整"_s);
    m_ui.pricePercentBox = TextBox(u"Text13"_s, u"100"_s, 64);
    m_ui.priceDecimalsBox = TextBox(u"Text14"_s, u"0"_s, 32);
    m_ui.unifyStockCheck = Named<QCheckBox>(u"Check2"_s, u"库存调整,统一为"_s);
    m_ui.stockValueBox = TextBox(u"Text15"_s, u"100"_s, 64);
    m_ui.connectionsBox = Named<QSpinBox>(u"ConnectionsBox"_s);
    // The range starts at 1 and tops out at the copy run's own limit. The starting value is a
    // default-built CopyRunSettings' connections, so the box and a run agree on the default.
    m_ui.connectionsBox->setRange(1, copyrun::MaxConnections);
    m_ui.connectionsBox->setValue(copyrun::CopyRunSettings().connections);
    m_ui.connectionsBox->setToolTip(u"同时下载的图片数：1为逐张下载"_s);
    m_ui.removeJdLinksCheck = Named<QCheckBox>(u"Check8"_s, u"去掉京东商品链接"_s);
    // Removing the JD links is on by default, and the other checks start off.
    m_ui.removeJdLinksCheck->setChecked(true);
    m_ui.skipDescriptionPicturesCheck = Named<QCheckBox>(u"Check6"_s, u"不下载描述图片"_s);
    m_ui.watermarkCheck = Named<QCheckBox>(u"Check4"_s, u"使用水印"_s);
    m_ui.watermarkButton = Named<QPushButton>(u"Command6"_s, u"设置水印"_s);
    m_ui.replacementsCheck = Named<QCheckBox>(u"Check5"_s, u"使用替换"_s);
    m_ui.replacementsButton = Named<QPushButton>(u"Command4"_s, u"设置替换"_s);

    auto* panel = new QGroupBox(u"参数"_s);
    auto* layout = new QVBoxLayout(panel);
    // The plain captions are neither named nor kept in m_ui, so nothing looks them up later. The
    // layout re-parents them once the row is installed.
    layout->addLayout(Row({m_ui.adjustPriceCheck, m_ui.pricePercentBox, new QLabel(u"%"_s),
                           new QLabel(u"保留小数位"_s), m_ui.priceDecimalsBox, nullptr}));
    // The nullptr pushes the connection count and its caption to the right edge, apart from the
    // stock controls.
    layout->addLayout(Row({m_ui.unifyStockCheck, m_ui.stockValueBox, nullptr,
                           new QLabel(u"同时下载图片"_s), m_ui.connectionsBox}));
    layout->addLayout(Row({m_ui.removeJdLinksCheck, m_ui.skipDescriptionPicturesCheck, nullptr}));
    layout->addLayout(Row({m_ui.watermarkCheck, m_ui.watermarkButton, nullptr,
                           m_ui.replacementsCheck, m_ui.replacementsButton, nullptr}));
    return panel;
}

QGroupBox* MainWindow::buildOwnShopPanel() {
    // The address box starts with a prompt text in place of an address, and ClearOnClick is
    // applied to it.
    m_ui.ownShopAddressBox = TextBox(u"Text8"_s, u"输入自己店的首页网址"_s);
    ClearOnClick(m_ui.ownShopAddressBox);
    m_ui.ownShopQueryButton = Named<QPushButton>(u"Command10"_s, u"查 询"_s);
    m_ui.postageTemplateBox = TextBox(u"Text9"_s);
    m_ui.shopLocationBox = TextBox(u"Text12"_s);
    m_ui.shopCategoryList = Named<QListWidget>(u"List2"_s);
    // Extended selection lets the user pick several categories with Ctrl or Shift.
    m_ui.shopCategoryList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_ui.shopCategoryList->setMinimumHeight(48);
    m_ui.chooseCategoriesButton = Named<QPushButton>(u"Command13"_s, u"商品导入到选择的类目"_s);
    m_ui.chooseCategoriesButton->setEnabled(false);
    m_ui.categoryNamesBox = TextBox(u"Text10"_s);
    m_ui.categoryIdsBox = TextBox(u"Text11"_s);

    m_ui.ownShopPanel = Named<QGroupBox>(u"Frame8"_s, u"检测自已的店铺"_s);
    // Columns 0 to 3 hold the address, postage template, location and names boxes. Column 4 holds
    // the category caption and the choose button, and column 5 holds the category list, which
    // spans rows 0 to 2.
    auto* layout = new QGridLayout(m_ui.ownShopPanel);
    layout->addWidget(m_ui.ownShopAddressBox, 0, 0, 1, 3);
    layout->addWidget(m_ui.ownShopQueryButton, 0, 3);
    layout->addWidget(new QLabel(u"邮费模板ID"_s), 1, 0);
    layout->addWidget(m_ui.postageTemplateBox, 1, 1);
    layout->addWidget(new QLabel(u"所在地"_s), 1, 2);
    layout->addWidget(m_ui.shopLocationBox, 1, 3);
    layout->addWidget(m_ui.categoryNamesBox, 2, 0, 1, 4);
    layout->addWidget(new QLabel(u"店铺类目"_s), 0, 4);
    layout->addWidget(m_ui.chooseCategoriesButton, 2, 4);
    layout->addWidget(m_ui.shopCategoryList, 0, 5, 3, 1);
    // The ids box sits in row 3 but is hidden at once. Unlike the progress bars, it does not keep
    // its room, so row 3 takes no height.
    layout->addWidget(m_ui.categoryIdsBox, 3, 0);
    m_ui.categoryIdsBox->hide();
    // Only the columns of the text boxes and the list stretch, so the caption columns 2 and 4 keep
    // their widths.
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    layout->setColumnStretch(5, 1);
    return m_ui.ownShopPanel;
}

QWidget* MainWindow::buildLinksColumn() {
    m_ui.ownShopTutorialLink = Named<LinkLabel>(u"Label13"_s, u"软件教程"_s);
    m_ui.upgradeLink = Named<LinkLabel>(u"Label5"_s, u"软件升级"_s);
    m_ui.websiteCaption = Named<LinkLabel>(u"Label11"_s, u"软件官方网站："_s);
    // The link shows the vendor address made from the current primary host with the path "/".
    m_ui.websiteLink = Named<LinkLabel>(
        u"Label3"_s, vendor::VendorAddress(vendor::CurrentVendorHosts().primary, u"/"_s));
    m_ui.exitButton = Named<QPushButton>(u"Command5"_s, u"退出软件"_s);

    auto* column = new QWidget;
    auto* layout = new QGridLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_ui.ownShopTutorialLink, 0, 0);
    layout->addWidget(m_ui.upgradeLink, 0, 1);
    layout->addWidget(m_ui.websiteCaption, 1, 0, 1, 2);
    layout->addWidget(m_ui.websiteLink, 2, 0, 1, 2);
    // The empty row 3 takes the spare height, which pins the exit button to the bottom of the
    // column.
    layout->setRowStretch(3, 1);
    layout->addWidget(m_ui.exitButton, 4, 0, 1, 2);
    return column;
}

// Tab order as the controls are read: top row, list, format, options, own shop, links.
void MainWindow::setTabOrder() {
    // Only controls that take focus are listed: the progress lines, the bars and the hidden ids
    // box are left out.
    const QList<QWidget*> order{m_ui.modeBox,
                                m_ui.addressBox,
                                m_ui.addAddressButton,
                                m_ui.importButton,
                                m_ui.tutorialLink,
                                m_ui.productList,
                                m_ui.deleteButton,
                                m_ui.clearButton,
                                m_ui.exportButton,
                                m_ui.taobaoFormatOption,
                                m_ui.paipaiFormatOption,
                                m_ui.csvPathButton,
                                m_ui.csvPathBox,
                                m_ui.copyRunButton,
                                m_ui.stopButton,
                                m_ui.adjustPriceCheck,
                                m_ui.pricePercentBox,
                                m_ui.priceDecimalsBox,
                                m_ui.unifyStockCheck,
                                m_ui.stockValueBox,
                                m_ui.connectionsBox,
                                m_ui.removeJdLinksCheck,
                                m_ui.skipDescriptionPicturesCheck,
                                m_ui.watermarkCheck,
                                m_ui.watermarkButton,
                                m_ui.replacementsCheck,
                                m_ui.replacementsButton,
                                m_ui.ownShopAddressBox,
                                m_ui.ownShopQueryButton,
                                m_ui.postageTemplateBox,
                                m_ui.shopLocationBox,
                                m_ui.shopCategoryList,
                                m_ui.chooseCategoriesButton,
                                m_ui.categoryNamesBox,
                                m_ui.ownShopTutorialLink,
                                m_ui.upgradeLink,
                                m_ui.websiteCaption,
                                m_ui.websiteLink,
                                m_ui.exitButton};
    // Each call links a control to the one before it, starting at 1 so that every pair is joined
    // once. The 39 controls listed need 38 calls.
    for (qsizetype at = 1; at < order.size(); ++at) {
        QWidget::setTabOrder(order.at(at - 1), order.at(at));
    }
}

} // namespace gui
