// The legacy Chinese code page that JD's and the vendor's pages were written in.
#include "Gbk.h"

#include <QStringEncoder>

namespace sandbox {

QByteArray ToGbk(const QString& text) {
    // GBK keeps no state between characters, so one encoder serves every call.
    static QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

} // namespace sandbox
