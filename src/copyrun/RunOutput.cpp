// The files a copy run writes product by product: the upload file, the failure list with its
// reasons, and the record of the copied products that lets a stopped run go on.
#include "copyrun/RunOutput.h"

#include "copyrun/Log.h"
#include "copyrun/PaipaiCsv.h"
#include "copyrun/TaobaoCsv.h"

#include <QDir>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace copyrun {

bool RunOutput::create(const RunFolders& folders) {
    return openLists(folders, urls::UrlFileWriter::Mode::Create) && createUpload();
}

bool RunOutput::resume(const RunFolders& folders, std::optional<int> copiedRows) {
    if (!openLists(folders, urls::UrlFileWriter::Mode::Append)) {
        return false;
    }
    if (!m_upload.openToAppend(m_csvPath)) {
        return uploadFailed();
    }
    const QString header = paipai() ? PaipaiHeader() : TaobaoHeader();
    switch (ReadUploadStart(m_csvPath, header)) {
    case UploadStart::Header:
        break;
    case UploadStart::PieceOfHeader:
        return createUpload();
    case UploadStart::Other:
        return fail(m_csvPath, u"它不是所选格式的上传文件"_s);
    case UploadStart::Unreadable:
        return fail(m_csvPath, u"无法读取"_s);
    }
    const std::optional<QList<qint64>> rowEnds =
        paipai() ? PaipaiRowEnds(m_csvPath) : TaobaoRowEnds(m_csvPath);
    if (!rowEnds) {
        return fail(m_csvPath, u"无法读取"_s);
    }
    // Without the record the rows cannot be told from those a kill left behind.
    if (!copiedRows && !rowEnds->isEmpty()) {
        return fail(m_copied.path(), u"已复制商品的记录无法读取"_s);
    }
    // The record never names more rows than the file holds, unless it was changed by hand: then
    // every whole row stays.
    const qsizetype kept = std::min<qsizetype>(copiedRows.value_or(0), rowEnds->size());
    const qint64 keptEnd = kept == 0 ? UploadHeaderEnd(header) : rowEnds->at(kept - 1);
    if (m_upload.size() > keptEnd) {
        qCInfo(lcCopyrun).noquote() << "cutting" << m_csvPath << "back to" << keptEnd
                                    << "bytes, the rows of the copied record";
        if (!m_upload.cutBackTo(keptEnd)) {
            return uploadFailed();
        }
    }
    return true;
}

bool RunOutput::writeProduct(const QString& id, const Product& product,
                             const QStringList& pictureExtensions) {
    const qint64 rowStart = m_upload.size();
    const bool written = paipai() ? WritePaipaiRow(m_upload, product.cells, product.titleFolderName,
                                                   pictureExtensions)
                                  : WriteTaobaoRow(m_upload, product.cells, m_options);
    if (!written) {
        static_cast<void>(m_upload.cutBackTo(rowStart)); // logged; the message names the file
        return uploadFailed();
    }
    // The record and the rows stay in step: a run that goes on keeps as many rows as it names.
    if (!m_copied.writeLine(urls::UrlFileLine(id))) {
        static_cast<void>(m_upload.cutBackTo(rowStart)); // logged; the message names the record
        return fail(m_copied.path(), m_copied.errorString());
    }
    return true;
}

bool RunOutput::writeFailure(const QString& id, const QString& reason) {
    const QString line = urls::UrlFileLine(id);
    if (!m_failures.writeLine(line)) {
        return failuresFailed();
    }
    static_cast<void>(m_reasons.writeLine(line + u'\t' + reason));
    return true;
}

QString RunOutput::failedPath() const {
    return QDir::toNativeSeparators(m_failedPath);
}

void RunOutput::close() {
    m_upload.close();
    m_failures.close();
    m_reasons.close();
    m_copied.close();
}

bool RunOutput::openLists(const RunFolders& folders, urls::UrlFileWriter::Mode mode) {
    if (!m_failures.open(folders.failureList, mode)) {
        return failuresFailed();
    }
    // Without the reasons the run still has everything it must keep; the log says why.
    static_cast<void>(m_reasons.open(folders.reasonsFile, mode));
    if (!m_copied.open(folders.copiedList, mode)) {
        return fail(m_copied.path(), m_copied.errorString());
    }
    m_csvPath = folders.csvPath;
    return true;
}

bool RunOutput::createUpload() {
    return (m_upload.create(m_csvPath) &&
            (paipai() ? WritePaipaiHeader(m_upload) : WriteTaobaoHeader(m_upload))) ||
           uploadFailed();
}

bool RunOutput::paipai() const {
    return m_options.outputFormat == app::OutputFormat::Paipai;
}

bool RunOutput::uploadFailed() {
    return fail(m_csvPath, m_upload.errorString());
}

bool RunOutput::failuresFailed() {
    return fail(m_failures.path(), m_failures.errorString());
}

bool RunOutput::fail(const QString& path, const QString& reason) {
    m_failedPath = path;
    m_failure = reason;
    qCWarning(lcCopyrun).noquote() << "could not write" << path << "-" << reason;
    return false;
}

} // namespace copyrun
