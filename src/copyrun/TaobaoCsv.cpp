// The Taobao Assistant upload file: its header block and one line per copied product.
#include "copyrun/TaobaoCsv.h"

#include "web/TextMarkers.h"

#include <array>

using namespace Qt::StringLiterals;

namespace copyrun {

namespace {

struct Column {
    QString name;
    QString caption;
};

// The columns in the order that both header lines and every row list them. TaobaoRow gives cells
// only by place, so its list must follow this order exactly. The table is a function-local static,
// so it is built once, on first use.
const std::array<Column, TaobaoColumnCount>& Columns() {
    static const std::array<Column, TaobaoColumnCount> columns{{
        {u"title"_s, u"宝贝名称"_s},
        {u"cid"_s, u"宝贝类目"_s},
        {u"seller_cids"_s, u"店铺类目"_s},
        {u"stuff_status"_s, u"新旧程度"_s},
        {u"location_state"_s, u"省"_s},
        {u"location_city"_s, u"城市"_s},
        {u"item_type"_s, u"出售方式"_s},
        {u"price"_s, u"宝贝价格"_s},
        {u"auction_increment"_s, u"加价幅度"_s},
        {u"num"_s, u"宝贝数量"_s},
        {u"valid_thru"_s, u"有效期"_s},
        {u"freight_payer"_s, u"运费承担"_s},
        {u"post_fee"_s, u"平邮"_s},
        {u"ems_fee"_s, u"EMS"_s},
        {u"express_fee"_s, u"快递"_s},
        {u"has_invoice"_s, u"发票"_s},
        {u"has_warranty"_s, u"保修"_s},
        {u"approve_status"_s, u"放入仓库"_s},
        {u"has_showcase"_s, u"橱窗推荐"_s},
        {u"list_time"_s, u"开始时间"_s},
        {u"description"_s, u"宝贝描述"_s},
        {u"cateProps"_s, u"宝贝属性"_s},
        {u"postage_id"_s, u"邮费模版ID"_s},
        {u"has_discount"_s, u"会员打折"_s},
        {u"modified"_s, u"修改时间"_s},
        {u"upload_fail_msg"_s, u"上传状态"_s},
        {u"picture_status"_s, u"图片状态"_s},
        {u"auction_point"_s, u"返点比例"_s},
        {u"picture"_s, u"新图片"_s},
        {u"video"_s, u"视频"_s},
        {u"skuProps"_s, u"销售属性组合"_s},
        {u"inputPids"_s, u"用户输入ID串"_s},
        {u"inputValues"_s, u"用户输入名-值对"_s},
        {u"outer_id"_s, u"商家编码"_s},
        {u"propAlias"_s, u"销售属性别名"_s},
        {u"auto_fill"_s, u"代充类型"_s},
        {u"num_id"_s, u"数字ID"_s},
        {u"local_cid"_s, u"本地ID"_s},
        {u"navigation_type"_s, u"宝贝分类"_s},
        {u"user_name"_s, u"账户名称"_s},
        {u"syncStatus"_s, u"宝贝状态"_s},
        {u"is_lighting_consigment"_s, u"闪电发货"_s},
        {u"is_xinpin"_s, u"新品"_s},
        {u"foodparame"_s, u"食品专项"_s},
        {u"features"_s, u"尺码库"_s},
        {u"buyareatype"_s, u"采购地"_s},
        {u"global_stock_type"_s, u"库存类型"_s},
        {u"global_stock_country"_s, u"国家地区"_s},
        {u"sub_stock_type"_s, u"库存计数"_s},
        {u"item_size"_s, u"物流体积"_s},
        {u"item_weight"_s, u"物流重量"_s},
        {u"sell_promise"_s, u"退换货承诺"_s},
        {u"custom_design_flag"_s, u"定制工具"_s},
        {u"wireless_desc"_s, u"无线详情"_s},
        {u"barcode"_s, u"商品条形码"_s},
        {u"sku_barcode"_s, u"sku 条形码"_s},
        {u"newprepay"_s, u"7天退货"_s},
        {u"subtitle"_s, u"宝贝卖点"_s},
    }};
    return columns;
}

// Joins cells with tabs and ends the line with "\n". Nothing is escaped here: WriteTaobaoRow
// passes each cell through UploadCell first, while TaobaoHeader's names and captions go in as they
// are.
QString JoinLine(const QStringList& cells) {
    return cells.join(u'\t') + u'\n';
}

// Wraps text in double quotes without touching quotes inside it; TaobaoRow doubles the
// description's quotes before calling this.
QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

} // namespace

// Three lines: "version 1.00", the field names, then the captions, each a tab-separated line.
// TaobaoRowEnds finds where rows start from this exact text, so changing it changes what an
// earlier run's file must begin with to be resumed.
QString TaobaoHeader() {
    QStringList names;
    QStringList captions;
    for (const Column& column : Columns()) {
        names.append(column.name);
        captions.append(column.caption);
    }
    return u"version 1.00\n"_s + JoinLine(names) + JoinLine(captions);
}

// False when the append fails; nothing else is checked.
bool WriteTaobaoHeader(UploadFile& file) {
    return file.append(TaobaoHeader());
}

// One cell per column, in Columns() order: product cells from cells, a few from options, the rest
// fixed. Example: a postageTemplateId of "12" trims to 2 characters, so it counts as no template:
// post_fee 15, ems_fee 20, express_fee 15 and postage_id empty. With "123456" the three fees are
// empty and postage_id is "123456".
QStringList TaobaoRow(const ItemCells& cells, const app::RunOptions& options) {
    // A template id of one or two characters is taken for a placeholder, not an id.
    const bool postageTemplate = web::TrimBlanks(options.postageTemplateId).size() > 2;
    // At least two non-blank characters count as shop category ids; a single "0" leaves
    // seller_cids empty. Only the test trims: the value is written untrimmed.
    const QString sellerCids =
        web::TrimBlanks(options.shopCategoryIds).size() > 1 ? options.shopCategoryIds : QString();
    // The default text of the own-shop box asks the user to type ("输入") an address.
    const QString userName = options.ownShopAddress.contains(u"输入"_s)
                                 ? QString()
                                 : web::CleanField(options.ownShopAddress);
    // The cell is wrapped in quotes, so inner quotes are doubled: a"b becomes "a""b".
    QString description = cells.description;
    description.replace(u'"', u"\"\""_s);

    // The trailing comments name each cell's column. Nothing checks the count against
    // TaobaoColumnCount, so a cell added or removed here must be added or removed in Columns() at
    // the same place.
    return {
        cells.title,                                                  // title
        cells.cid,                                                    // cid
        sellerCids,                                                   // seller_cids
        u"1"_s,                                                       // stuff_status
        cells.locationState,                                          // location_state
        cells.locationCity,                                           // location_city
        u"1"_s,                                                       // item_type
        cells.price,                                                  // price
        u"0"_s,                                                       // auction_increment
        cells.quantity,                                               // num
        QString(),                                                    // valid_thru
        u"2"_s,                                                       // freight_payer
        postageTemplate ? QString() : u"15"_s,                        // post_fee
        postageTemplate ? QString() : u"20"_s,                        // ems_fee
        postageTemplate ? QString() : u"15"_s,                        // express_fee
        u"0"_s,                                                       // has_invoice
        u"0"_s,                                                       // has_warranty
        u"1"_s,                                                       // approve_status
        u"1"_s,                                                       // has_showcase
        QString(),                                                    // list_time
        Quoted(description),                                          // description
        cells.cateProps,                                              // cateProps
        postageTemplate ? options.postageTemplateId : QString(),      // postage_id
        u"0"_s,                                                       // has_discount
        QString(),                                                    // modified
        QString(),                                                    // upload_fail_msg
        u"1;1;"_s,                                                    // picture_status
        QString(),                                                    // auction_point
        cells.picture,                                                // picture
        QString(),                                                    // video
        u"no"_s,                                                      // skuProps
        cells.inputPids,                                              // inputPids
        cells.inputValues,                                            // inputValues
        QString(),                                                    // outer_id
        Quoted(cells.propAlias),                                      // propAlias
        u"0"_s,                                                       // auto_fill
        QString(),                                                    // num_id
        u"0"_s,                                                       // local_cid
        u"2"_s,                                                       // navigation_type
        userName,                                                     // user_name
        u"1"_s,                                                       // syncStatus
        u"0"_s,                                                       // is_lighting_consigment
        u"0"_s,                                                       // is_xinpin
        cells.foodparame,                                             // foodparame
        u"mysize_tp:-1"_s,                                            // features
        u"0"_s,                                                       // buyareatype
        u"-1"_s,                                                      // global_stock_type
        QString(),                                                    // global_stock_country
        QString(),                                                    // sub_stock_type
        u"bulk:0.000000"_s,                                           // item_size
        u"0"_s,                                                       // item_weight
        u"0"_s,                                                       // sell_promise
        QString(),                                                    // custom_design_flag
        QString(),                                                    // wireless_desc
        u"0000000000000"_s,                                           // barcode
        u"0000000000000;0000000000000;0000000000000;0000000000000"_s, // sku_barcode
        u"0"_s,                                                       // newprepay
        QString(),                                                    // subtitle
    };
}

// Each cell goes through UploadCell and the row goes out in a single append. A failed append is
// reported by the false return, not undone here.
bool WriteTaobaoRow(UploadFile& file, const ItemCells& cells, const app::RunOptions& options) {
    QStringList written;
    for (const QString& cell : TaobaoRow(cells, options)) {
        written.append(UploadCell(cell));
    }
    return file.append(JoinLine(written));
}

// The offset just past every line break after the header, in file order; each is where a whole row
// ends. ForEachUploadUnit hands over each char16_t unit with its offset, and the +2 steps over the
// newline unit itself, two bytes wide. Example: newlines at offsets 100 and 180 give {102, 182}.
std::optional<QList<qint64>> TaobaoRowEnds(QIODevice& file) {
    QList<qint64> ends;
    const auto visit = [&](char16_t unit, qint64 offset) {
        if (unit == u'\n') {
            ends.append(offset + 2);
        }
    };
    // The scan starts at UploadHeaderEnd of this run's header, so the header's own line breaks are
    // not counted as rows. Nullopt whenever ForEachUploadUnit returns false.
    if (!ForEachUploadUnit(file, UploadHeaderEnd(TaobaoHeader()), visit)) {
        return std::nullopt;
    }
    return ends;
}

// Opens path read-only. A file that cannot be opened and a scan that fails both give nullopt, so
// callers cannot tell the two apart.
std::optional<QList<qint64>> TaobaoRowEnds(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? TaobaoRowEnds(file) : std::nullopt;
}

} // namespace copyrun
