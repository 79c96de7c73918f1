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

bool RunOutput::goOn(const RunFolders& folders, int copiedRows) {
    if (!openLists(folders, urls::UrlFileWriter::Mode::Append)) {
        return false;
    }
    if (!m_upload.openToAppend(m_csvPath)) {
        return uploadFailed();
    }
    const QList<qint64> rowEnds = m_options.outputFormat == app::OutputFormat::Paipai
                                      ? PaipaiRowEnds(m_csvPath)
                                      : TaobaoRowEnds(m_csvPath);
    if (rowEnds.isEmpty()) {
        // A file of the other format, or one the user replaced: starting it anew would lose the
        // rows of products the record counts as copied, and they would not be copied again.
        if (copiedRows > 0) {
            return fail(m_csvPath, u"It is not an upload file of the chosen format."_s);
        }
        return createUpload();
    }
    const qint64 kept = rowEnds.at(std::clamp<qsizetype>(copiedRows, 0, rowEnds.size() - 1));
    if (m_upload.size() > kept) {
        qCInfo(lcCopyrun).noquote() << "cutting" << m_csvPath << "back to" << kept
                                    << "bytes, the rows of the copied record";
        if (!m_upload.cutBackTo(kept)) {
            return uploadFailed();
        }
    }
    return true;
}

bool RunOutput::writeProduct(const QString& id, const Product& product,
                             const QStringList& pictureExtensions) {
    const qint64 rowStart = m_upload.size();
    const bool written =
        m_options.outputFormat == app::OutputFormat::Paipai
            ? WritePaipaiRow(m_upload, product.cells, product.titleFolderName, pictureExtensions)
            : WriteTaobaoRow(m_upload, product.cells, m_options);
    if (!written) {
        static_cast<void>(m_upload.cutBackTo(rowStart)); // logged; the message names the file
        return uploadFailed();
    }
    static_cast<void>(m_copied.writeLine(urls::UrlFileLine(id))); // logged when it fails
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
    // Without the record a stopped run cannot go on, but this run's files are whole.
    static_cast<void>(m_copied.open(folders.copiedList, mode));
    m_csvPath = folders.csvPath;
    return true;
}

bool RunOutput::createUpload() {
    const bool paipai = m_options.outputFormat == app::OutputFormat::Paipai;
    return (m_upload.create(m_csvPath) &&
            (paipai ? WritePaipaiHeader(m_upload) : WriteTaobaoHeader(m_upload))) ||
           uploadFailed();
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
