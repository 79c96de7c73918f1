// The users' legacy code page: every "system ANSI" read and write goes through here.
#include "web/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace web {

QString FromGbk(const QByteArray& bytes) {
    QStringDecoder decoder("GBK");
    return decoder.decode(bytes);
}

QByteArray ToGbk(const QString& text) {
    // ICU's GBK converter substitutes "?" for what the code page cannot hold, as Windows does.
    QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

} // namespace web
