// The upload file both writers append to, and how one cell is written into it.
#include "copyrun/UploadFile.h"

#include "copyrun/Log.h"
#include "web/TextMarkers.h"

using namespace Qt::StringLiterals;

namespace copyrun {

// Closing first and clearing m_error lets one object serve a new run; without the clear, append
// would refuse every write after a failure in an earlier run.
bool UploadFile::create(const QString& path) {
    close();
    m_error.clear();
    m_file.setFileName(path);
    // Unbuffered: each append goes straight to the system, so a failure shows at that append.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        return fail(m_file.errorString());
    }
    // U+FEFF passes through UploadBytes as the bytes FF FE, the little-endian mark; if that fails
    // the file is closed, but m_error keeps the reason for errorString().
    if (!append(QString(QChar(0xFEFF)))) {
        m_file.close();
        return false;
    }
    return true;
}

bool UploadFile::openToAppend(const QString& path) {
    close();
    m_error.clear();
    m_file.setFileName(path);
    // Checked before opening, since opening a missing file for writing would create it empty,
    // without the mark and header that appends expect.
    if (!m_file.exists()) {
        return fail(u"The file does not exist."_s);
    }
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        return fail(m_file.errorString());
    }
    return true;
}

bool UploadFile::append(const QString& text) {
    // Once a write has failed, m_error stays set until create or openToAppend, so each later
    // append is refused and nothing follows a broken line.
    if (!m_error.isEmpty()) {
        return false;
    }
    if (!m_file.isOpen()) {
        return fail(u"The file is not open."_s);
    }
    const QByteArray bytes = UploadBytes(text);
    // A short write counts as a failure just as an error does, so a half-written piece is never
    // taken as written.
    if (m_file.write(bytes) != bytes.size() || !m_file.flush()) {
        return fail(m_file.errorString());
    }
    return true;
}

bool UploadFile::cutBackTo(qint64 size) {
    // On an open file, resize truncates to size bytes; a closed file falls through to the warning
    // with whatever reason QFile last gave.
    if (m_file.isOpen() && m_file.resize(size)) {
        return true;
    }
    const QString reason = m_file.errorString();
    qCWarning(lcCopyrun).noquote()
        << "could not cut" << path() << "back to its last whole row -" << reason;
    // A write that failed before keeps its reason: that is the fault the user must hear of.
    if (m_error.isEmpty()) {
        m_error = reason.isEmpty() ? u"Unknown write error."_s : reason;
    }
    return false;
}

void UploadFile::close() {
    m_file.close();
}

// Every failure passes through here, so the reason is both logged and kept; an empty reason is
// replaced, since an empty m_error would let append go on writing.
bool UploadFile::fail(const QString& reason) {
    m_error = reason.isEmpty() ? u"Unknown write error."_s : reason;
    qCWarning(lcCopyrun).noquote() << "could not write" << path() << "-" << m_error;
    return false;
}

QByteArray UploadBytes(const QString& text) {
    // Unit by unit rather than through a codec: lone surrogates must reach the file unchanged.
    QByteArray bytes;
    // Each code unit becomes two bytes, low byte first: "A" (U+0041) gives 41 00, and U+FEFF gives
    // FF FE.
    bytes.reserve(text.size() * 2);
    for (const QChar unit : text) {
        bytes.append(char(unit.unicode() & 0xFF));
        bytes.append(char(unit.unicode() >> 8));
    }
    return bytes;
}

UploadStart ReadUploadStart(QIODevice& file, const QString& header) {
    // For a header of 10 units, expected is 2 * (1 + 10) = 22 bytes, matching UploadHeaderEnd.
    const QByteArray expected = UploadBytes(QChar(0xFEFF) + header);
    const QByteArray start = file.read(expected.size());
    // A short read before the end of the device means the read itself failed; a short read at the
    // end is a file shorter than the header, judged below.
    if (start.size() < expected.size() && !file.atEnd()) {
        return UploadStart::Unreadable;
    }
    if (start == expected) {
        return UploadStart::Header;
    }
    // A shorter file whose bytes all match the start of the expected bytes, an empty file among
    // them, counts as a piece of the header.
    return expected.startsWith(start) ? UploadStart::PieceOfHeader : UploadStart::Other;
}

UploadStart ReadUploadStart(const QString& path, const QString& header) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return UploadStart::Unreadable;
    }
    return ReadUploadStart(file, header);
}

QString UploadCell(const QString& cell) {
    QString text;
    text.reserve(cell.size());
    for (const QChar unit : cell) {
        // For example, "a\tb" is written as "a b", keeping the tab-separated row whole.
        if (unit == u'\t' || unit == u'\r' || unit == u'\n') {
            text += u' ';
        } else if (!web::IsControlCharacter(unit)) {
            text += unit;
        }
    }
    // The comma test runs on the cleaned text, so "1,5" is written with double quotes around it.
    if (text.contains(u',')) {
        return u'"' + text + u'"';
    }
    return text;
}

} // namespace copyrun
