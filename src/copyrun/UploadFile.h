// The upload file both writers append to, and how one cell is written into it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <optional>

namespace copyrun {

/// A UTF-16 little-endian text file with a byte order mark, created anew for a run and then
/// appended to piece by piece. Every piece reaches the system before append returns, so what the
/// file holds at any moment is a prefix of the finished file. After a failed write the file takes
/// nothing more: a broken line is never followed by further lines.
class UploadFile {
public:
    UploadFile() = default;
    UploadFile(const UploadFile&) = delete;
    UploadFile& operator=(const UploadFile&) = delete;

    /// Creates the file at path (an existing file is replaced) and writes the byte order mark.
    /// False when either fails; errorString() then says why.
    [[nodiscard]] bool create(const QString& path);

    /// Opens the existing file at path to append to, as a run that goes on does. False when it
    /// does not exist or cannot be written; errorString() then says why.
    [[nodiscard]] bool openToAppend(const QString& path);

    /// Writes text's UTF-16 code units, little endian, as they are. False when the file is not
    /// open, an earlier write failed, or this one fails.
    [[nodiscard]] bool append(const QString& text);

    /// How many bytes the file holds.
    qint64 size() const { return m_file.size(); }
    /// Cuts the file back to size bytes, the end of its last whole row. When it cannot, and no
    /// write failed before, errorString() says why.
    [[nodiscard]] bool cutBackTo(qint64 size);

    void close();
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }
    /// Why the last create or append failed; empty when nothing failed.
    QString errorString() const { return m_error; }

private:
    bool fail(const QString& reason);

    QFile m_file;
    QString m_error;
};

/// text's UTF-16 code units, little endian, as they are (lone surrogates too).
QByteArray UploadBytes(const QString& text);

/// How an upload file that a run goes on with begins.
enum class UploadStart {
    Header,        ///< with the byte order mark and the whole header
    PieceOfHeader, ///< with nothing but a beginning of them: a run killed while it wrote them
    Other,         ///< with anything else: another format, or not an upload file
    Unreadable,
};

/// How the upload file open in file begins, measured against the byte order mark and header.
UploadStart ReadUploadStart(QIODevice& file, const QString& header);

/// ReadUploadStart of the file at path.
UploadStart ReadUploadStart(const QString& path, const QString& header);

/// Where the byte order mark and header end in an upload file, in bytes.
inline qint64 UploadHeaderEnd(const QString& header) {
    return 2 * (1 + header.size());
}

/// Reads the upload file open in file piece by piece from byte offset from (even; a large file
/// costs little memory) and calls visit(unit, offset) with each UTF-16 code unit and its byte
/// offset. Returns the byte offset after the last whole unit, or nothing when the file cannot be
/// read.
template <typename Visit>
std::optional<qint64> ForEachUploadUnit(QIODevice& file, qint64 from, Visit&& visit) {
    if (!file.seek(from)) {
        return std::nullopt;
    }
    qint64 offset = from;
    QByteArray pending;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(64 * 1024);
        if (piece.isEmpty()) {
            return std::nullopt;
        }
        pending += piece;
        qsizetype i = 0;
        for (; i + 1 < pending.size(); i += 2, offset += 2) {
            visit(char16_t(uchar(pending.at(i)) | uchar(pending.at(i + 1)) << 8), offset);
        }
        pending.remove(0, i);
    }
    return offset;
}

/// A cell as both upload files write it: tabs, carriage returns and line feeds become blanks, since
/// they would split the row, and the other control characters (U+0000 to U+001F, U+007F) are
/// removed; a cell that holds an ASCII comma is wrapped in double quotes (quotes inside are left
/// as they are).
QString UploadCell(const QString& cell);

} // namespace copyrun
