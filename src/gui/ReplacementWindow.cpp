// The replacement window: five pairs of fields, three notes and the save button.
#include "gui/ReplacementWindow.h"

#include "gui/Dialogs.h"
#include "gui/Named.h"
#include "web/Paths.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace gui {

// Qt::Window makes this a top-level window even with a parent, and WA_DeleteOnClose deletes it on
// close, so the next one reads re.txt afresh.
ReplacementWindow::ReplacementWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(u"ReplacementWindow"_s);
    setWindowTitle(u"商品标题和描述替换"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    // Must follow buildControls, because showReplacements writes into the boxes it creates.
    showReplacements(copyrun::LoadReplacementList(web::ProgramFolder()));
    connect(m_ui.saveButton, &QPushButton::clicked, this, &ReplacementWindow::save);
}

void ReplacementWindow::buildControls() {
    static const std::array<QString, 5> pairNames{u"替换一"_s, u"替换二"_s, u"替换三"_s,
                                                  u"替换四"_s, u"替换五"_s};
    auto* layout = new QVBoxLayout(this);
    auto* pairs = new QGridLayout;
    // Row n holds the pair's name, its find box, an arrow and its replacement box, in columns 0 to
    // 3.
    for (int n = 0; n < 5; ++n) {
        m_ui.findBoxes[n] = Named<QLineEdit>(u"Text1_%1"_s.arg(n));
        m_ui.replacementBoxes[n] = Named<QLineEdit>(u"Text2_%1"_s.arg(n));
        pairs->addWidget(new QLabel(pairNames[n]), n, 0);
        pairs->addWidget(m_ui.findBoxes[n], n, 1);
        pairs->addWidget(new QLabel(u"-->"_s), n, 2);
        pairs->addWidget(m_ui.replacementBoxes[n], n, 3);
    }
    // Only the two text columns take extra width; the names and the arrow keep their own.
    pairs->setColumnStretch(1, 1);
    pairs->setColumnStretch(3, 1);
    layout->addLayout(pairs);
    for (const QString& note : {u"本替换功能，只是简单的替换，可以替换QQ号，手机号等"_s,
                                u"复杂的替换，可用淘宝助理‘批量编辑宝贝’功能。"_s,
                                u"替换对象是：商品标题和商品描述内容"_s}) {
        auto* label = new QLabel(note);
        label->setStyleSheet(u"color: #1a5fb4;"_s);
        layout->addWidget(label);
    }
    m_ui.saveButton = Named<QPushButton>(u"Command1"_s, u"保存"_s);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_ui.saveButton);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    // The width is fixed at 480; the height is what the layout asks for.
    resize(480, sizeHint().height());
}

copyrun::ReplacementList ReplacementWindow::replacements() const {
    copyrun::ReplacementList list;
    // Copies the fields by index, the find box into find and the replacement box into replacement,
    // as typed, with no trimming.
    for (std::size_t n = 0; n < list.pairs.size(); ++n) {
        list.pairs[n] = {m_ui.findBoxes[n]->text(), m_ui.replacementBoxes[n]->text()};
    }
    return list;
}

void ReplacementWindow::showReplacements(const copyrun::ReplacementList& list) {
    for (std::size_t n = 0; n < list.pairs.size(); ++n) {
        m_ui.findBoxes[n]->setText(list.pairs[n].find);
        m_ui.replacementBoxes[n]->setText(list.pairs[n].replacement);
    }
}

void ReplacementWindow::save() {
    // A failed write only shows a message; the fields keep what was typed, and replacements()
    // still hands it to a run.
    if (copyrun::SaveReplacementList(replacements(), web::ProgramFolder())) {
        ShowMessage(this, u"保存完成！"_s);
    } else {
        ShowMessage(this, u"无法写入re.txt，替换设置没有保存"_s);
    }
}

} // namespace gui
