// The export command: the list's ids written as a URL file.
#include "urls/ExportUrlFile.h"

#include "app/Frontend.h"
#include "urls/UrlEntry.h"
#include "urls/UrlFile.h"
#include "urls/UrlList.h"

using namespace Qt::StringLiterals;

namespace urls {

bool ExportUrlFile(UrlList& list, app::Frontend& frontend) {
    const QString path = frontend.chooseFile(
        {app::FileRequest::Kind::Save, QString(), u"商品网址文件(*.txt)"_s, QString()});
    // The test is a substring search, so any path holding "txt" anywhere passes, and an empty path
    // ends the command with nothing written or shown.
    if (!path.contains(u"txt"_s)) {
        return false;
    }
    QStringList lines;
    // One line per entry, in list order, so the count reported below equals the list's entry
    // count.
    for (const QString& entry : list.entries()) {
        lines.append(UrlFileLine(EntryId(entry)));
    }
    if (!WriteUrlFile(path, lines)) {
        frontend.showMessage(u"无法写入"_s + path + u"，网址没有导出"_s);
        return false;
    }
    list.selectAll();
    frontend.showMessage(u"导出"_s + QString::number(lines.size()) + u"条网址完成"_s);
    return true;
}

} // namespace urls
