// The import command: a URL file's addresses become list entries with their titles.
#include "urls/ImportUrlFile.h"

#include "app/Clock.h"
#include "app/DefaultCsvName.h"
#include "app/Frontend.h"
#include "item/ItemTitle.h"
#include "urls/JdItemId.h"
#include "urls/UrlEntry.h"
#include "urls/UrlFile.h"
#include "urls/UrlList.h"
#include "web/Network.h"
#include "web/Paths.h"
#include "web/ReadAhead.h"

#include <QTime>

using namespace Qt::StringLiterals;

namespace urls {

namespace {

// Six titles ahead, the connections a browser keeps to one host: their pages, and their markers
// once the pages have come. Each title waits for two answers in a row, so the window sets how
// many titles one round trip brings.
constexpr qsizetype titlesAhead = 6;

} // namespace

ImportOutcome ImportUrlFile(UrlList& list, app::Frontend& frontend, bool readAhead) {
    ImportOutcome outcome;
    const QString path = frontend.chooseFile(
        {app::FileRequest::Kind::Open, QString(), u"商品网址文件(*.txt)"_s, QString()});
    if (!path.contains(u"txt"_s)) {
        return outcome;
    }
    outcome.ran = true;
    frontend.setBusy(app::Command::Import, true);

    const UrlFileValues values = ReadUrlFile(path, ImportLimit);
    outcome.fileRead = values.read;
    if (!values.overflow.isEmpty()) {
        frontend.showMessage(u"只导入前1000个商品网址，后面网址将放在‘超出的网址.txt’文件中"_s);
        const QString overflowPath = web::ProgramFile(OverflowFileName(app::Now().time().second()));
        if (WriteUrlFile(overflowPath, values.overflow)) {
            outcome.overflowFile = overflowPath;
        } else {
            // The message above promised the file; the user must learn that it is missing.
            frontend.showMessage(u"无法写入"_s + overflowPath + u"，超出的网址没有保存"_s);
        }
    }

    frontend.setProgress(u"正在导入%1个商品网址..."_s.arg(values.kept.size()));
    // The next titles' requests go out before this one is read; the titles are still taken one
    // after the other, in the file's order.
    web::ReadAhead titlesRead;
    qsizetype sentUpTo = 0;
    for (qsizetype n = 0; n < values.kept.size(); ++n) {
        if (list.isFull() || frontend.stopRequested()) {
            break;
        }
        const qsizetype room = UrlList::MaxEntries - list.count();
        const qsizetype sendUpTo = qMin(values.kept.size(), n + qMin(titlesAhead, room));
        for (; readAhead && sentUpTo < sendUpTo; ++sentUpTo) {
            item::ReadItemTitleEarly(JdItemPageAddress(ItemIdOfUrlValue(values.kept.at(sentUpTo))),
                                     titlesRead);
        }
        const QString id = ItemIdOfUrlValue(values.kept.at(n));
        list.append(MakeEntry(
            id, item::ReadItemTitle(JdItemPageAddress(id), readAhead ? &titlesRead : nullptr)));
        ++outcome.added;
        frontend.setCounter(CounterText(list.count()));
        frontend.setProgressCount(outcome.added, static_cast<int>(values.kept.size()));
    }

    frontend.setProgressCount(0, 0);
    frontend.setProgress(u"导入网址完成，共导入%1个"_s.arg(outcome.added));
    outcome.csvPath = app::DefaultCsvName();
    frontend.setBusy(app::Command::Import, false);
    return outcome;
}

} // namespace urls
