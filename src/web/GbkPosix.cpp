// The users' legacy code page through ICU's GBK converter (Qt's codec outside Windows).
#include "web/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

// ICU holds back a sequence left open at the end of the input (a lead byte, a lead surrogate),
// waiting for the rest, and Qt has no call that flushes it. A line feed, one unit in both forms
// and never part of a sequence, closes it as any other character would; the line feed's own unit
// is then dropped again. It also leaves the converter without state for its next call, so each
// thread keeps one converter: opening one costs far more than a short text's conversion.

namespace web {

QString FromGbk(const QByteArray& bytes) {
    thread_local QStringDecoder decoder("GBK");
    QString text = decoder.decode(bytes);
    text += decoder.decode(QByteArrayView("\n"));
    text.chop(1);
    return text;
}

QByteArray ToGbk(const QString& text) {
    // ICU's GBK converter substitutes "?" for what the code page cannot hold, as Windows does.
    thread_local QStringEncoder encoder("GBK");
    QByteArray bytes = encoder.encode(text);
    bytes += encoder.encode(u"\n");
    bytes.chop(1);
    return bytes;
}

} // namespace web
