// The Paipai Assistant upload file: its caption line, one row per copied product, and the
// description file each product refers to.
#include "copyrun/PaipaiCsv.h"

#include "copyrun/Log.h"
#include "web/Gbk.h"
#include "web/Md5.h"
#include "web/Paths.h"
#include "web/WholeFile.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace copyrun {

namespace {

// Column captions in the order PaipaiRow fills its cells, built once on the first call. There are
// 45 captions, while a row has 46 cells; the last cell has no caption.
const QStringList& Captions() {
    static const QStringList captions{
        u"id"_s,
        u"商品名称"_s,
        u"出售方式"_s,
        u"商品类目"_s,
        u"店铺类目"_s,
        u"商品数量"_s,
        u"商品重量"_s,
        u"有效期"_s,
        u"定时上架"_s,
        u"新旧程度"_s,
        u"价格"_s,
        u"加价幅度"_s,
        u"省"_s,
        u"市"_s,
        u"运费承担"_s,
        u"平邮"_s,
        u"快递"_s,
        u"EMS"_s,
        u"购买限制"_s,
        u"付款方式"_s,
        u"有发票"_s,
        u"有保修"_s,
        u"支持财付通"_s,
        u"自动重发"_s,
        u"错误原因"_s,
        u"图片"_s,
        u"图片2"_s,
        u"图片3"_s,
        u"图片4"_s,
        u"图片5"_s,
        u"商品详情"_s,
        u"上架选项"_s,
        u"皮肤风格"_s,
        u"属性"_s,
        u"诚保"_s,
        u"假一陪三"_s,
        u"橱窗"_s,
        u"库存属性"_s,
        u"产品ID"_s,
        u"商家编码"_s,
        u"尺码对照表"_s,
        u"版本"_s,
        u"货到付款运费模板"_s,
        u"快速发货"_s,
        u"7天免邮包退"_s,
    };
    return captions;
}

// Lower-cases whatever web::Md5Hex returns, so every picture and description name in the file uses
// the same hexadecimal case.
QString LowerDigest(const QString& text) {
    return web::Md5Hex(text).toLower();
}

} // namespace

// Joins the captions with tabs and adds no trailing tab or line end. UploadHeaderEnd measures this
// same text to find where the first row starts.
QString PaipaiHeader() {
    return Captions().join(u'\t');
}

bool WritePaipaiHeader(UploadFile& file) {
    return file.append(PaipaiHeader());
}

// Depends only on the title folder name. The same title folder name always gives the same
// description file name, which is what WritePaipaiDescription writes and PaipaiRow names.
QString PaipaiDescriptionFileName(const QString& titleFolderName) {
    return u'{' + LowerDigest(titleFolderName) + u"}.htm"_s;
}

QString PaipaiPictureBaseName(const QString& address) {
    return u'{' + LowerDigest(address) + u'}';
}

// Example: "a.jpg;b.jpg;" splits into ["a.jpg", "b.jpg", ""], the empty last piece is dropped, and
// two names are left. An empty string splits into [""], which is removed, so the result is an
// empty list. split always returns at least one piece, so last() has something to look at.
QStringList PaipaiPictureNames(const QString& mainPictures, const QStringList& pictureExtensions) {
    QStringList pieces = mainPictures.split(u';');
    if (pieces.last().isEmpty()) {
        pieces.removeLast();
    }
    QStringList names;
    // Stops at PaipaiPictureCount (5). value(n) gives an empty extension when pictureExtensions is
    // shorter than the list of pieces.
    for (qsizetype n = 0; n < pieces.size() && n < PaipaiPictureCount; ++n) {
        names.append(PaipaiPictureBaseName(pieces.at(n)) + pictureExtensions.value(n));
    }
    return names;
}

QStringList PaipaiRow(const ItemCells& cells, const QString& titleFolderName,
                      const QStringList& pictureExtensions) {
    // Holds at most five names. value(n) fills the picture cells past the end of this list with
    // empty strings.
    const QStringList pictures = PaipaiPictureNames(cells.mainPictures, pictureExtensions);
    // The order must match Captions. A 46th, empty cell follows the last captioned one, so a whole
    // row written by WritePaipaiRow carries exactly PaipaiColumnCount tabs.
    return {
        u"-1"_s,                                    // id
        cells.title,                                // 商品名称
        u"b"_s,                                     // 出售方式
        QString(),                                  // 商品类目
        QString(),                                  // 店铺类目
        cells.quantity,                             // 商品数量
        u"0"_s,                                     // 商品重量
        u"7"_s,                                     // 有效期
        QString(),                                  // 定时上架
        u"1"_s,                                     // 新旧程度
        cells.price,                                // 价格
        QString(),                                  // 加价幅度
        cells.locationState,                        // 省
        cells.locationCity,                         // 市
        u"1"_s,                                     // 运费承担
        u"0"_s,                                     // 平邮
        u"0"_s,                                     // 快递
        u"0"_s,                                     // EMS
        QString(),                                  // 购买限制
        u"0"_s,                                     // 付款方式
        u"2"_s,                                     // 有发票
        u"2"_s,                                     // 有保修
        u"1"_s,                                     // 支持财付通
        u"1"_s,                                     // 自动重发
        QString(),                                  // 错误原因
        pictures.value(0),                          // 图片
        pictures.value(1),                          // 图片2
        pictures.value(2),                          // 图片3
        pictures.value(3),                          // 图片4
        pictures.value(4),                          // 图片5
        PaipaiDescriptionFileName(titleFolderName), // 商品详情
        u"1"_s,                                     // 上架选项
        u"0"_s,                                     // 皮肤风格
        QString(),                                  // 属性
        u"0"_s,                                     // 诚保
        u"0"_s,                                     // 假一陪三
        u"0"_s,                                     // 橱窗
        QString(),                                  // 库存属性
        u"0"_s,                                     // 产品ID
        QString(),                                  // 商家编码
        u"0"_s,                                     // 尺码对照表
        u"拍拍助理2012 [79]"_s,                     // 版本
        u"0"_s,                                     // 货到付款运费模板
        u"0"_s,                                     // 快速发货
        u"0"_s,                                     // 7天免邮包退
        QString(),                                  // no caption
    };
}

bool WritePaipaiRow(UploadFile& file, const ItemCells& cells, const QString& titleFolderName,
                    const QStringList& pictureExtensions) {
    // The carriage return opens the row instead of closing it, so the file never ends in a line
    // end. PaipaiRowEnds relies on this to tell a finished row from a cut one. Every cell, the
    // last one included, is followed by a tab.
    QString line = u"\r"_s;
    for (const QString& cell : PaipaiRow(cells, titleFolderName, pictureExtensions)) {
        line += UploadCell(cell) + u'\t';
    }
    return file.append(line);
}

// Scans the units after the caption line. Each carriage return past headerEnd closes the previous
// row, and a carriage return at headerEnd itself opens the first row and ends nothing. tabs counts
// the tabs of the row being scanned and restarts at each carriage return.
std::optional<QList<qint64>> PaipaiRowEnds(QIODevice& file) {
    const qint64 headerEnd = UploadHeaderEnd(PaipaiHeader());
    QList<qint64> ends;
    qsizetype tabs = 0;
    // Each row starts with its carriage return: a row ends where the next one starts.
    const auto visit = [&](char16_t unit, qint64 offset) {
        if (unit == u'\r') {
            if (offset > headerEnd) {
                ends.append(offset);
            }
            tabs = 0;
        } else if (unit == u'\t') {
            ++tabs;
        }
    };
    // Returns nothing when the scan cannot read the file.
    const std::optional<qint64> end = ForEachUploadUnit(file, headerEnd, visit);
    if (!end) {
        return std::nullopt;
    }
    // The last row has no row after it: it is whole with all its tabs.
    if (*end > headerEnd && tabs == PaipaiColumnCount) {
        ends.append(*end);
    }
    return ends;
}

// Returns nothing when the file cannot be opened for reading.
std::optional<QList<qint64>> PaipaiRowEnds(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? PaipaiRowEnds(file) : std::nullopt;
}

// The mark is checked before anything is written, so a second product with the same title folder
// name leaves the existing description as it is.
bool WritePaipaiDescription(const QString& pictureFolder, const QString& titleFolderName,
                            const QString& description) {
    const QString mark = web::JoinPath(pictureFolder, titleFolderName);
    if (QFileInfo::exists(mark)) {
        return true;
    }
    // A name the file system refuses leaves no mark; the product then has no description file.
    if (!QDir().mkdir(mark)) {
        qCWarning(lcCopyrun).noquote() << "could not make the folder" << mark;
        return false;
    }
    // Appends CR LF and encodes the text as GBK. The result of the write is what the function
    // returns.
    return web::WriteWholeFile(
        web::JoinPath(pictureFolder, PaipaiDescriptionFileName(titleFolderName)),
        web::ToGbk(description + u"\r\n"_s));
}

} // namespace copyrun
