// How many bytes a text takes in the users' code page, and cutting a text to such a width.
#include "copyrun/AnsiWidth.h"

#include "web/Gbk.h"
#include "web/TextMarkers.h"

namespace copyrun {

namespace {

// The GBK byte of a character that encodes as a single byte, else 0 (also for NUL itself).
int SingleByteCode(QChar c) {
    if (c.unicode() < 0x80) {
        return c.unicode(); // ASCII is its own single byte; spares the encoder
    }
    const QByteArray bytes = web::ToGbk(QString(c));
    return bytes.size() == 1 ? static_cast<unsigned char>(bytes.at(0)) : 0;
}

int Width(QChar c, int highestSingle) {
    const int code = SingleByteCode(c);
    return code >= 1 && code <= highestSingle ? 1 : 2;
}

} // namespace

int AnsiWidth(const QString& text) {
    int width = 0;
    for (const QChar c : text) {
        width += Width(c, 254);
    }
    return width;
}

QString CutToAnsiWidth(const QString& text, int w) {
    qsizetype taken = 0;
    for (int counter = 1; taken < text.size() && counter <= w; ++taken) {
        counter += Width(text.at(taken), 249);
    }
    QString result = web::CutToLength(text, taken);
    if (AnsiWidth(result) - w == 1) {
        // A lone character has no neighbour to give up; it goes itself. Half a pair is no
        // character of its own and never goes alone.
        const qsizetype secondToLast = result.size() - 2;
        if (secondToLast >= 0 && !result.at(secondToLast).isSurrogate() &&
            Width(result.at(secondToLast), 249) == 1) {
            result.remove(secondToLast, 1);
        } else {
            result.chop(1);
        }
    }
    return result;
}

} // namespace copyrun
