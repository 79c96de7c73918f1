// The upload file both writers append to, and how one cell is written into it.
#pragma once

#include <QFile>
#include <QString>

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
    /// Cuts the file back to size bytes (the end of its last whole row) after a failed append.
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

/// A cell as both upload files write it: tabs, carriage returns and line feeds become blanks, since
/// they would split the row, and the other control characters (U+0000 to U+001F, U+007F) are
/// removed; a cell that holds an ASCII comma is wrapped in double quotes (quotes inside are left
/// as they are).
QString UploadCell(const QString& cell);

} // namespace copyrun
