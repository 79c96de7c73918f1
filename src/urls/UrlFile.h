// URL files: one product address per line, GBK, CR LF; the import's reader and the writers.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>

namespace urls {

/// The marketplace item host of the lines the program writes; only "http://", "/item.htm?id="
/// and the id are read back.
inline constexpr char16_t TaobaoItemHost[] = u"item.taobao.com";

/// The line that names one product: "http://item.taobao.com/item.htm?id=" + itemId.
QString UrlFileLine(const QString& itemId);

/// The values of a URL file's text as a comma-delimited reader yields them: a comma or a line
/// break (CR LF, CR or LF) ends a value, leading blanks are dropped, and a value that opens with
/// a double quote is taken up to the closing quote (or the line end) without the quotes, the rest
/// up to the next comma or line break being dropped. Empty values are kept.
QStringList SplitUrlFileValues(const QString& text);

/// A value names a product when it begins with "http://", holds "id=" and is longer than 20
/// characters.
bool IsAcceptedUrlValue(const QString& value);

/// The digits right after the first "id=" that follows a "?" or "&" in value (the first "id"
/// parameter); "0" when there is none or no digit follows.
QString ItemIdOfUrlValue(const QString& value);

/// The id N of a JD item page address "http://item.jd.com/N.html" (N one or more ASCII digits,
/// nothing around it); nothing for any other text.
std::optional<QString> ItemIdOfJdItemPage(const QString& address);

/// The id of a JD item named plainly, as a user copies it: the id alone (ASCII digits) or its
/// item page address, blanks around it allowed; nothing for any other text.
std::optional<QString> ItemIdOfPlainValue(const QString& value);

/// A value of a URL file as the reader keeps it: an accepted value as it is, a plainly named JD
/// item as the line UrlFileLine of its id; nothing for any other value.
std::optional<QString> KeptUrlValue(const QString& value);

/// The values of a URL file that name products, split at limit.
struct UrlFileValues {
    bool read = false;    ///< the file could be opened; false gives two empty lists
    QStringList kept;     ///< values 0 to limit - 1 as KeptUrlValue gives them, in file order
    QStringList overflow; ///< values from limit on, in the same form
};

/// Reads the URL file open in file (GBK) and sorts the values that name products into kept and
/// overflow.
UrlFileValues ReadUrlFile(QIODevice& file, int limit);

/// ReadUrlFile of the file at path.
UrlFileValues ReadUrlFile(const QString& path, int limit);

/// "超出的网址" + second + ".txt", the import's overflow file.
QString OverflowFileName(int second);

/// lines in GBK, each ended by CR LF.
QByteArray UrlFileBytes(const QStringList& lines);

/// Writes lines to path in one piece (through a temporary file, so a failed write leaves an
/// existing file as it was); false when the file could not be written.
[[nodiscard]] bool WriteUrlFile(const QString& path, const QStringList& lines);

/// A URL file written line by line, each line on disk as soon as it is written, so that what the
/// file holds at any moment is a valid list (the copy run's failure list, the collection's
/// overflow).
class UrlFileWriter {
public:
    enum class Mode { Create, Append };

    /// Creates (or empties) the file at path, or opens it to append to; false when it cannot be
    /// written.
    [[nodiscard]] bool open(const QString& path, Mode mode = Mode::Create);
    /// Writes one line and flushes it; false when that failed or the file is not open.
    [[nodiscard]] bool writeLine(const QString& line);
    void close() { m_file.close(); }
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }
    /// Why the last open or write failed, as the system tells it.
    QString errorString() const { return m_file.errorString(); }

private:
    bool failed() const;

    QFile m_file;
};

} // namespace urls
