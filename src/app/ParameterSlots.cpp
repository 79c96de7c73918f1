// Server-side parameters: the parameter-page format, the start page's slots and the server folder.
#include "app/ParameterSlots.h"

#include "web/Numbers.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace app {

QStringList DefaultParameterSlots() {
    // There are 17 entries, so slots 0 to 16 are filled and the other 49 stay empty.
    QStringList slots(ParameterSlotCount);
    const QStringList tools{
        u"bb1.0"_s,        u"Quillory"_s,
        u"京东商品复制"_s, u"http://www.quillory.com/"_s,
        u"店铺复制"_s,     u"http://www.quillory.com/soft/skellan/"_s,
        u"图片水印"_s,     u"http://item.jd.com/1000001.html"_s,
        u"数据包转换"_s,   u"http://www.quillory.com/soft/vintrel/"_s,
        u"上货助手"_s,     u"http://www.quillory.com/soft/orbast/"_s,
        u"软件教程"_s,     u"http://www.quillory.com/help/"_s,
        u"联系我们"_s,     u"http://www.quillory.com/contact/"_s,
        u"Quilloryv2.2"_s,
    };
    for (int i = 0; i < tools.size(); ++i) {
        slots[i] = tools.at(i);
    }
    return slots;
}

void ParseParameterPage(const QString& page, QStringList& target) {
    qsizetype valueStart = 0;
    // Example: "a#3#b#x#c#5#" sets slot 3 to "a", skips "b" because "x" is no number, and sets
    // slot 5 to "c". Any text after the last closing "#" is never used.
    qsizetype hash = page.indexOf(u'#');
    while (hash >= 0) {
        const QString value = page.mid(valueStart, hash - valueStart);
        const qsizetype indexEnd = page.indexOf(u'#', hash + 1);
        // A value with an opening "#" but no closing one ends the parse; pairs read before it stay
        // set.
        if (indexEnd < 0) {
            return;
        }
        const auto index = web::ReadWholeNumber(page.mid(hash + 1, indexEnd - hash - 1));
        if (index && *index >= 0 && *index < target.size()) {
            target[static_cast<qsizetype>(*index)] = value;
        }
        valueStart = indexEnd + 1;
        hash = page.indexOf(u'#', valueStart);
    }
}

QString ServerFolderFromSlot(const QString& slot) {
    // 1-based positions 2<->9 and 5<->14, as the server writes them.
    QString folder = slot;
    // Example: the 16 characters "ABCDEFGHIJKLMNOP" become "AICDNFGHBJKLMEOP".
    if (folder.size() >= 16) {
        std::swap(folder[1], folder[8]);
        std::swap(folder[4], folder[13]);
    }
    return folder;
}

} // namespace app
