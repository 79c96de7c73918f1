// The users' legacy code page through Windows' own code page 936 (Qt for Windows has no GBK
// codec without ICU). Windows fills in what it cannot convert by rules of its own, so the
// sequences it would guess at are found here first and become what ICU's converter makes of them
// elsewhere: U+FFFD for a byte that starts no whole character, "?" for every character outside
// the Basic Multilingual Plane and every lone surrogate.
#include "web/Gbk.h"

#include <algorithm>
#include <limits>
#include <windows.h>

namespace web {

namespace {

constexpr UINT CodePage936 = 936;

bool IsLeadByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x81 && value <= 0xFE;
}

bool IsTrailByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x40 && value <= 0xFE && value != 0x7F;
}

// Pages are limited far below 2 GiB; a run never exceeds the int that Windows counts in.
int WindowsSize(qsizetype size) {
    return static_cast<int>(std::min<qsizetype>(size, std::numeric_limits<int>::max()));
}

void AppendDecoded(QString& text, QByteArrayView run) {
    if (run.isEmpty()) {
        return;
    }
    const int size = WindowsSize(run.size());
    const int length = MultiByteToWideChar(CodePage936, 0, run.data(), size, nullptr, 0);
    const qsizetype at = text.size();
    text.resize(at + length);
    MultiByteToWideChar(CodePage936, 0, run.data(), size,
                        reinterpret_cast<wchar_t*>(text.data() + at), length);
}

void AppendEncoded(QByteArray& bytes, QStringView run) {
    if (run.isEmpty()) {
        return;
    }
    // Without WC_NO_BEST_FIT_CHARS Windows writes a look-alike ("a" for "ä"); ICU writes "?".
    const auto* units = reinterpret_cast<const wchar_t*>(run.utf16());
    const int size = WindowsSize(run.size());
    const int length = WideCharToMultiByte(CodePage936, WC_NO_BEST_FIT_CHARS, units, size, nullptr,
                                           0, "?", nullptr);
    const qsizetype at = bytes.size();
    bytes.resize(at + length);
    WideCharToMultiByte(CodePage936, WC_NO_BEST_FIT_CHARS, units, size, bytes.data() + at, length,
                        "?", nullptr);
}

} // namespace

QString FromGbk(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    qsizetype runStart = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (!IsLeadByte(bytes.at(at)) && bytes.at(at) != '\xFF') {
            ++at;
        } else if (IsLeadByte(bytes.at(at)) && at + 1 < bytes.size() &&
                   IsTrailByte(bytes.at(at + 1))) {
            at += 2;
        } else {
            AppendDecoded(text, QByteArrayView(bytes).sliced(runStart, at - runStart));
            text += QChar::ReplacementCharacter;
            runStart = ++at;
        }
    }
    AppendDecoded(text, QByteArrayView(bytes).sliced(runStart));
    return text;
}

QByteArray ToGbk(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    qsizetype runStart = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        if (!text.at(at).isSurrogate()) {
            ++at;
            continue;
        }
        AppendEncoded(bytes, QStringView(text).sliced(runStart, at - runStart));
        const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size() &&
                          text.at(at + 1).isLowSurrogate();
        at += pair ? 2 : 1;
        bytes += '?';
        runStart = at;
    }
    AppendEncoded(bytes, QStringView(text).sliced(runStart));
    return bytes;
}

} // namespace web
