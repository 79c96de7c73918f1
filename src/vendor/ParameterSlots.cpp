// The start page's parameter slots: their defaults and the server folder derived from them.
#include "vendor/ParameterSlots.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace vendor {

QStringList DefaultParameterSlots() {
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
    for (qsizetype i = 0; i < tools.size(); ++i) {
        slots[i] = tools.at(i);
    }
    return slots;
}

QString ServerFolderFromSlot(const QString& slot) {
    // 1-based positions 2<->9 and 5<->14, as the server writes them.
    QString folder = slot;
    if (folder.size() >= 16) {
        std::swap(folder[1], folder[8]);
        std::swap(folder[4], folder[13]);
    }
    return folder;
}

} // namespace vendor
