// What every fuzz target shares: turning the input into Qt's types and stopping on a broken rule.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

/// The input as bytes, without a copy.
inline QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                   static_cast<qsizetype>(size));
}

/// The bytes as UTF-16 little-endian units, lone surrogates and all; an odd last byte is dropped.
inline QString Utf16Text(QByteArrayView bytes) {
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        text[i] = QChar(static_cast<char16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                              static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
    }
    return text;
}

/// The application object that Qt's picture readers find their plugins through.
inline void StartQt(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
}

[[noreturn]] inline void Broken(const char* rule, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: rule broken: %s\n", file, line, rule);
    std::abort();
}

} // namespace fuzz

/// Aborts with the rule when it does not hold, so that libFuzzer keeps the input that broke it.
#define FUZZ_CHECK(rule) ((rule) ? void() : fuzz::Broken(#rule, __FILE__, __LINE__))
