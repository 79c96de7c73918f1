// Reading an upload file back, for the tests of what a run writes.
#pragma once

#include "support/Files.h"

#include <QByteArray>
#include <QFile>
#include <QString>

/// The file's bytes after the first two (the byte order mark), each pair one little-endian unit.
inline QString UploadText(const QString& path) {
    const QByteArray bytes = testing::ReadBytes(path);
    QString text;
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
        text.append(QChar(char16_t(uchar(bytes[i]) | uchar(bytes[i + 1]) << 8)));
    }
    return text;
}
